/*
 * Builds, fills and writes block 0 through constexpr descriptor tables: each names a register
 * code, its fields in layout order, its child registers, an optional write predicate and an Ajusta
 * function that gets the register, its formatted line and the block. The Ajusta functions raise
 * rule checks through Check and may rewrite a field of the line, as COD_MUN for a foreign
 * participant or a normalized COD_GEN. TBloco_0 owns 0000, 0001, 0002 and 0990, hands out objects
 * to fill, and writes 0000 and then 0001, followed by 0002 and, when IND_MOV has data, every child
 * in table order. Child register factories attach to the parent added last, so parents must be
 * added before their children.
 */
#include "EFDBloco_0_Class.h"

#include "CodigoGenero.h"

#include "EscritaRegistro.h"
#include "ValidadorPadrao.h"

namespace efd {
namespace {

// A static_cast does no check; it assumes the TSPED passed to an Ajusta function is the TBloco_0
// whose register is being written.
const TBloco_0& Bloco(const TSPED& b) { return static_cast<const TBloco_0&>(b); }

// The text of a field as it is written, without its delimiter.
std::string Escrito(const TSPED& b, const TValorCampo& v) { return FormataCampo(b, v).substr(b.Delimitador().size()); }

// Each Check gets a condition and a message whose %s slots are filled in turn from the list that
// follows.
void Ajusta0000(const TRegistro0000& r, TLinhaRegistro&, TSPED& b)
{
    const TValidador& v = Bloco(b).Validador();
    b.Check(r.CNPJ.empty() || v.CNPJValido(r.CNPJ), "(0-0000) ENTIDADE: O CNPJ \"%s\" digitado é inválido!", {r.CNPJ});
    b.Check(r.CPF.empty() || v.CPFValido(r.CPF), "(0-0000) ENTIDADE: O CPF \"%s\" digitado é inválido!", {r.CPF});
    b.Check(v.UFValida(r.UF), "(0-0000) ENTIDADE: A UF \"%s\" digitada é inválido!", {r.UF});
    b.Check(v.IEValida(r.IE, r.UF), "(0-0000) ENTIDADE: A inscrição estadual \"%s\" digitada é inválida!", {r.IE});
    // The message arguments are text, so the number is converted first.
    b.Check(v.CodMunValido(r.COD_MUN), "(0-0000) ENTIDADE: O código do município \"%s\" digitado é inválido!",
            {std::to_string(r.COD_MUN)});
}

// 0002 only for an industrial company (and, by its layout, from 2020).
bool Escreve0002(const TSPED& b) { return Bloco(b).Registro0000().IND_ATIV == atIndustrial; }

void Ajusta0002(const TRegistro0002& r, TLinhaRegistro&, TSPED& b)
{
    b.Check(!r.CLAS_ESTAB_IND.empty(),
            "(0-0002) Contribuinte Industrial ou equiparado a industrial deve ser informada a classificação do "
            "estabelecimento conforme tabela 4.5.5!");
}

// The CEP is judged as it is written: a seven-digit CEP gets its leading zero first.
void Ajusta0005(const TRegistro0005& r, TLinhaRegistro& linha, TSPED& b)
{
    const std::string& uf = Bloco(b).Registro0000().UF;
    // The check reads the CEP from the formatted line, without its leading delimiter, while the
    // message shows r.CEP as the caller typed it.
    b.Check(Bloco(b).Validador().CEPValido(Escrito(b, linha["CEP"]), uf),
            "(0-0005) COMPLEMENTO DA ENTIDADE \"%s\": O CEP \"%s\" digitada é inválido para a unidade de federação \"%s\"!",
            {r.FANTASIA, r.CEP, uf});
}

void Ajusta0100(const TRegistro0100& r, TLinhaRegistro&, TSPED& b)
{
    const TValidador& v = Bloco(b).Validador();
    b.Check(r.CPF.empty() || v.CPFValido(r.CPF), "(0-0100) CONTADOR: %s, o CPF \"%s\" digitado é inválido!",
            {r.NOME, r.CPF});
    b.Check(r.CNPJ.empty() || v.CNPJValido(r.CNPJ), "(0-0100) CONTADOR: %s, o CNPJ \"%s\" digitado é inválido!",
            {r.NOME, r.CNPJ});
    b.Check(v.CodMunValido(r.COD_MUN), "(0-0100) CONTADOR: %s, o código do município \"%s\" digitado é inválido!",
            {r.NOME, std::to_string(r.COD_MUN)});
    // This check comes last, so an empty name shows up blank in the messages above as well.
    b.Check(!r.NOME.empty(), "(0-0100) CONTADOR: O nome do contabilista/escritório é obrigatório!");
}

// Only "01058" and "1058" count as domestic; any other text, the empty one included, counts as
// foreign, so a 0150 with an empty COD_PAIS gets COD_MUN 9999999.
bool Estrangeiro(const std::string& codPais) { return codPais != "01058" && codPais != "1058"; }

void Ajusta0150(const TRegistro0150& r, TLinhaRegistro& linha, TSPED& b)
{
    const TValidador& v = Bloco(b).Validador();
    // With only one of CNPJ and CPF filled, this is that one; with both empty, the messages show
    // an empty document.
    const std::string documento = r.CNPJ + r.CPF;
    b.Check(r.CNPJ.empty() || v.CNPJValido(r.CNPJ), "(0-0150) %s-%s, o CNPJ \"%s\" digitado é inválido!",
            {r.COD_PART, r.NOME, r.CNPJ});
    b.Check(r.CPF.empty() || v.CPFValido(r.CPF), "(0-0150) %s-%s, o CPF \"%s\" digitado é inválido!",
            {r.COD_PART, r.NOME, r.CPF});
    b.Check(!r.NOME.empty(), "(0-0150) O nome do participante com CPF/CNPJ %s é obrigatório!", {documento});
    b.Check(!r.ENDERECO.empty(), "(0-150) O Endereço do participante \"%s - %s - CPF/CNPJ %s\" é obrigatório!",
            {r.COD_PART, r.NOME, documento});
    // Only the written line changes; r.COD_MUN stays as the caller set it.
    if (Estrangeiro(r.COD_PAIS))
        linha["COD_MUN"].DefineTexto("9999999");
}

void Ajusta0200(const TRegistro0200& r, TLinhaRegistro& linha, TSPED& b)
{
    std::string genero = CodigoGenero(r.COD_GEN);
    // No gender code after normalizing: nothing to check, and COD_GEN stays as it was formatted.
    if (genero.empty())
        return;
    b.Check(CodigoGeneroValido(genero), "(0-0200) O código do gênero \"%s\" digitado é inválido! Produto %s %s",
            {genero, r.COD_BARRA, r.DESCR_ITEM});
    // The written COD_GEN becomes the normalized code, so the line carries the normalized code
    // even when it differs from r.COD_GEN.
    linha["COD_GEN"].DefineTexto(linha.Guarda(std::move(genero)));
}

// ---- Register tables: fields in layout order, then the children written below each register ----

constexpr TCampoRegistro<TRegistro0000> C0000[] = {
    Codigo<&TRegistro0000::COD_VER, CodVerToStr>(), Posicao<&TRegistro0000::COD_FIN>(),
    Campo<&TRegistro0000::DT_INI>(), Campo<&TRegistro0000::DT_FIN>(), Campo<&TRegistro0000::NOME>(),
    Campo<&TRegistro0000::CNPJ>(), Campo<&TRegistro0000::CPF>(), Campo<&TRegistro0000::UF>(), Campo<&TRegistro0000::IE>(),
    Campo<&TRegistro0000::COD_MUN>(), Campo<&TRegistro0000::IM>(), Campo<&TRegistro0000::SUFRAMA>(),
    Codigo<&TRegistro0000::IND_PERFIL, IndPerfilToStr>(), Posicao<&TRegistro0000::IND_ATIV>(),
};
// Arguments in order: register code, field table, child table, write predicate and Ajusta
// function; nullptr in the predicate slot here and in the other descriptors.
constexpr TDescritorRegistro<TRegistro0000> D0000{"0000", C0000, {}, nullptr, Ajusta0000};
constexpr TCampoRegistro<TRegistro0002> C0002[] = {
    Campo<&TRegistro0002::CLAS_ESTAB_IND>(),
};
// The only descriptor in this file with a write predicate; 0002 is written only when Escreve0002
// holds.
constexpr TDescritorRegistro<TRegistro0002> D0002{"0002", C0002, {}, Escreve0002, Ajusta0002};
constexpr TCampoRegistro<TRegistro0005> C0005[] = {
    Campo<&TRegistro0005::FANTASIA>(), Campo<&TRegistro0005::CEP>(), Campo<&TRegistro0005::ENDERECO>(),
    Campo<&TRegistro0005::NUM>(), Campo<&TRegistro0005::COMPL>(), Campo<&TRegistro0005::BAIRRO>(),
    Campo<&TRegistro0005::FONE>(), Campo<&TRegistro0005::FAX>(), Campo<&TRegistro0005::EMAIL>(),
};
constexpr TDescritorRegistro<TRegistro0005> D0005{"0005", C0005, {}, nullptr, Ajusta0005};
constexpr TCampoRegistro<TRegistro0015> C0015[] = {
    Campo<&TRegistro0015::UF_ST>(), Campo<&TRegistro0015::IE_ST>(),
};
constexpr TDescritorRegistro<TRegistro0015> D0015{"0015", C0015, {}};
constexpr TCampoRegistro<TRegistro0100> C0100[] = {
    Campo<&TRegistro0100::NOME>(), Campo<&TRegistro0100::CPF>(), Campo<&TRegistro0100::CRC>(),
    Campo<&TRegistro0100::CNPJ>(), Campo<&TRegistro0100::CEP>(), Campo<&TRegistro0100::ENDERECO>(),
    Campo<&TRegistro0100::NUM>(), Campo<&TRegistro0100::COMPL>(), Campo<&TRegistro0100::BAIRRO>(),
    Campo<&TRegistro0100::FONE>(), Campo<&TRegistro0100::FAX>(), Campo<&TRegistro0100::EMAIL>(),
    Campo<&TRegistro0100::COD_MUN>(),
};
constexpr TDescritorRegistro<TRegistro0100> D0100{"0100", C0100, {}, nullptr, Ajusta0100};
constexpr TCampoRegistro<TRegistro0175> C0175[] = {
    Campo<&TRegistro0175::DT_ALT>(), Campo<&TRegistro0175::NR_CAMPO>(), Campo<&TRegistro0175::CONT_ANT>(),
};
constexpr TDescritorRegistro<TRegistro0175> D0175{"0175", C0175, {}};
constexpr TCampoRegistro<TRegistro0150> C0150[] = {
    Campo<&TRegistro0150::COD_PART>(), Campo<&TRegistro0150::NOME>(), Campo<&TRegistro0150::COD_PAIS>(),
    Campo<&TRegistro0150::CNPJ>(), Campo<&TRegistro0150::CPF>(), Campo<&TRegistro0150::IE>(),
    Campo<&TRegistro0150::COD_MUN>(), Campo<&TRegistro0150::SUFRAMA>(), Campo<&TRegistro0150::ENDERECO>(),
    Campo<&TRegistro0150::NUM>(), Campo<&TRegistro0150::COMPL>(), Campo<&TRegistro0150::BAIRRO>(),
};
// Each 0150 line is followed by its own 0175 lines.
constexpr TFilhoRegistro<TRegistro0150> F0150[] = {
    Filho<&TRegistro0150::Registro0175, D0175>(),
};
constexpr TDescritorRegistro<TRegistro0150> D0150{"0150", C0150, F0150, nullptr, Ajusta0150};
constexpr TCampoRegistro<TRegistro0190> C0190[] = {
    Campo<&TRegistro0190::UNID>(), Campo<&TRegistro0190::DESCR>(),
};
constexpr TDescritorRegistro<TRegistro0190> D0190{"0190", C0190, {}};
constexpr TCampoRegistro<TRegistro0205> C0205[] = {
    Campo<&TRegistro0205::DESCR_ANT_ITEM>(), Campo<&TRegistro0205::DT_INI>(), Campo<&TRegistro0205::DT_FIM>(),
    Campo<&TRegistro0205::COD_ANT_ITEM>(),
};
constexpr TDescritorRegistro<TRegistro0205> D0205{"0205", C0205, {}};
constexpr TCampoRegistro<TRegistro0206> C0206[] = {
    Campo<&TRegistro0206::COD_COMB>(),
};
constexpr TDescritorRegistro<TRegistro0206> D0206{"0206", C0206, {}};
constexpr TCampoRegistro<TRegistro0210> C0210[] = {
    Campo<&TRegistro0210::COD_ITEM_COMP>(), Campo<&TRegistro0210::QTD_COMP>(), Campo<&TRegistro0210::PERDA>(),
};
constexpr TDescritorRegistro<TRegistro0210> D0210{"0210", C0210, {}};
constexpr TCampoRegistro<TRegistro0220> C0220[] = {
    Campo<&TRegistro0220::UNID_CONV>(), Campo<&TRegistro0220::FAT_CONV>(), Campo<&TRegistro0220::COD_BARRA>(),
};
constexpr TDescritorRegistro<TRegistro0220> D0220{"0220", C0220, {}};
constexpr TCampoRegistro<TRegistro0221> C0221[] = {
    Campo<&TRegistro0221::COD_ITEM_ATOMICO>(), Campo<&TRegistro0221::QTD_CONTIDA>(),
};
constexpr TDescritorRegistro<TRegistro0221> D0221{"0221", C0221, {}};
constexpr TCampoRegistro<TRegistro0200> C0200[] = {
    Campo<&TRegistro0200::COD_ITEM>(), Campo<&TRegistro0200::DESCR_ITEM>(), Campo<&TRegistro0200::COD_BARRA>(),
    Campo<&TRegistro0200::COD_ANT_ITEM>(), Campo<&TRegistro0200::UNID_INV>(),
    Codigo<&TRegistro0200::TIPO_ITEM, TipoItemToStr>(), Campo<&TRegistro0200::COD_NCM>(),
    Campo<&TRegistro0200::EX_IPI>(), Campo<&TRegistro0200::COD_GEN>(), Campo<&TRegistro0200::COD_LST>(),
    Campo<&TRegistro0200::ALIQ_ICMS>(), Campo<&TRegistro0200::CEST>(),
};
// This order decides the order of the child lines below each 0200.
constexpr TFilhoRegistro<TRegistro0200> F0200[] = {
    Filho<&TRegistro0200::Registro0205, D0205>(), Filho<&TRegistro0200::Registro0206, D0206>(),
    Filho<&TRegistro0200::Registro0210, D0210>(), Filho<&TRegistro0200::Registro0220, D0220>(),
    Filho<&TRegistro0200::Registro0221, D0221>(),
};
constexpr TDescritorRegistro<TRegistro0200> D0200{"0200", C0200, F0200, nullptr, Ajusta0200};
constexpr TCampoRegistro<TRegistro0305> C0305[] = {
    Campo<&TRegistro0305::COD_CCUS>(), Campo<&TRegistro0305::FUNC>(), Campo<&TRegistro0305::VIDA_UTIL>(),
};
constexpr TDescritorRegistro<TRegistro0305> D0305{"0305", C0305, {}};
constexpr TCampoRegistro<TRegistro0300> C0300[] = {
    Campo<&TRegistro0300::COD_IND_BEM>(), Campo<&TRegistro0300::IDENT_MERC>(), Campo<&TRegistro0300::DESCR_ITEM>(),
    Campo<&TRegistro0300::COD_PRNC>(), Campo<&TRegistro0300::COD_CTA>(), Campo<&TRegistro0300::NR_PARC>(),
};
constexpr TFilhoRegistro<TRegistro0300> F0300[] = {
    Filho<&TRegistro0300::Registro0305, D0305>(),
};
constexpr TDescritorRegistro<TRegistro0300> D0300{"0300", C0300, F0300};
constexpr TCampoRegistro<TRegistro0400> C0400[] = {
    Campo<&TRegistro0400::COD_NAT>(), Campo<&TRegistro0400::DESCR_NAT>(),
};
constexpr TDescritorRegistro<TRegistro0400> D0400{"0400", C0400, {}};
constexpr TCampoRegistro<TRegistro0450> C0450[] = {
    Campo<&TRegistro0450::COD_INF>(), Campo<&TRegistro0450::TXT>(),
};
constexpr TDescritorRegistro<TRegistro0450> D0450{"0450", C0450, {}};
constexpr TCampoRegistro<TRegistro0460> C0460[] = {
    Campo<&TRegistro0460::COD_OBS>(), Campo<&TRegistro0460::TXT>(),
};
constexpr TDescritorRegistro<TRegistro0460> D0460{"0460", C0460, {}};
constexpr TCampoRegistro<TRegistro0500> C0500[] = {
    Campo<&TRegistro0500::DT_ALT>(), Campo<&TRegistro0500::COD_NAT_CC>(), Campo<&TRegistro0500::IND_CTA>(),
    Campo<&TRegistro0500::NIVEL>(), Campo<&TRegistro0500::COD_CTA>(), Campo<&TRegistro0500::NOME_CTA>(),
};
constexpr TDescritorRegistro<TRegistro0500> D0500{"0500", C0500, {}};
constexpr TCampoRegistro<TRegistro0600> C0600[] = {
    Campo<&TRegistro0600::DT_ALT>(), Campo<&TRegistro0600::COD_CCUS>(), Campo<&TRegistro0600::CCUS>(),
};
constexpr TDescritorRegistro<TRegistro0600> D0600{"0600", C0600, {}};

// The order here is the order in which the children of 0001 are written. 0002 is not listed;
// WriteRegistro0001 writes it on its own.
constexpr TFilhoRegistro<TRegistro0001> F0001[] = {
    Filho<&TRegistro0001::Registro0005, D0005>(), Filho<&TRegistro0001::Registro0015, D0015>(),
    Filho<&TRegistro0001::Registro0100, D0100>(), Filho<&TRegistro0001::Registro0150, D0150>(),
    Filho<&TRegistro0001::Registro0190, D0190>(), Filho<&TRegistro0001::Registro0200, D0200>(),
    Filho<&TRegistro0001::Registro0300, D0300>(), Filho<&TRegistro0001::Registro0400, D0400>(),
    Filho<&TRegistro0001::Registro0450, D0450>(), Filho<&TRegistro0001::Registro0460, D0460>(),
    Filho<&TRegistro0001::Registro0500, D0500>(), Filho<&TRegistro0001::Registro0600, D0600>(),
};
// No field table: WriteRegistro0001 builds the 0001 line by hand.
constexpr TDescritorRegistro<TRegistro0001> D0001{"0001", {}, F0001};

} // namespace

// FValidador is set before MontaRegistros, so a validator exists from the start. MontaRegistros
// reads DT_INI() and DT_FIN(), so 0000 starts with whatever period the settings hold at
// construction.
TBloco_0::TBloco_0() : FValidador(&ValidadorPadrao())
{
    SetBloco_0(this);
    MontaRegistros();
}

TBloco_0::~TBloco_0() { DescartaRegistros(); }

// Replaces all four registers with fresh objects, dropping what they held; pointers handed out
// earlier by the accessors and New methods no longer point to live objects.
void TBloco_0::MontaRegistros()
{
    FRegistro0000 = std::make_unique<TRegistro0000>();
    // Copies the period settings into 0000; later changes reach 0000 through SetDT_INI and
    // SetDT_FIN.
    FRegistro0000->DT_INI = DT_INI();
    FRegistro0000->DT_FIN = DT_FIN();
    FRegistro0001 = std::make_unique<TRegistro0001>();
    FRegistro0002 = std::make_unique<TRegistro0002>();
    FRegistro0990 = std::make_unique<TRegistro0990>();
}

// Leaves all four pointers null; the accessors dereference them, so MontaRegistros must run again
// before the block is used.
void TBloco_0::DescartaRegistros()
{
    FRegistro0000.reset();
    FRegistro0001.reset();
    FRegistro0002.reset();
    FRegistro0990.reset();
}

// Passing null goes back to the default validator, so FValidador is never null and Validador() can
// dereference it.
void TBloco_0::SetValidador(const TValidador* v) { FValidador = v ? v : &ValidadorPadrao(); }

void TBloco_0::SetDT_INI(TDate v)
{
    // The base setting is set first and 0000 second, so both end up with the same date.
    TSPED::SetDT_INI(v);
    FRegistro0000->DT_INI = v;
}

void TBloco_0::SetDT_FIN(TDate v)
{
    TSPED::SetDT_FIN(v);
    FRegistro0000->DT_FIN = v;
}

const TWriteHooks* TBloco_0::HooksDoRegistro(std::string_view reg) const
{
    // Only these six register codes have hooks; each entry points to a member of THooksBloco_0.
    static constexpr std::pair<std::string_view, TWriteHooks THooksBloco_0::*> Hooks[] = {
        {"0000", &THooksBloco_0::Registro0000}, {"0200", &THooksBloco_0::Registro0200},
        {"0206", &THooksBloco_0::Registro0206}, {"0500", &THooksBloco_0::Registro0500},
        {"0600", &THooksBloco_0::Registro0600}, {"0990", &THooksBloco_0::Registro0990},
    };
    // Linear search over the six entries: "0206" gives &FHooks.Registro0206, while a code not
    // listed, such as "0150", gives nullptr.
    for (const auto& [codigo, hooks] : Hooks)
        if (codigo == reg)
            return &(FHooks.*hooks);
    return nullptr;
}

TRegistro0175* TBloco_0::Registro0175New()
{
    // The parent is the 0150 added last, so a 0175 attaches to whichever participant came before
    // it.
    return NovoFilho(FRegistro0001->Registro0150.Last(), &TRegistro0150::Registro0175, "0175");
}

TRegistro0200* TBloco_0::Ultimo0200() { return FRegistro0001->Registro0200.Last(); }

TRegistro0205* TBloco_0::Registro0205New() { return NovoFilho(Ultimo0200(), &TRegistro0200::Registro0205, "0205"); }
TRegistro0206* TBloco_0::Registro0206New() { return NovoFilho(Ultimo0200(), &TRegistro0200::Registro0206, "0206"); }
TRegistro0210* TBloco_0::Registro0210New() { return NovoFilho(Ultimo0200(), &TRegistro0200::Registro0210, "0210"); }
TRegistro0220* TBloco_0::Registro0220New() { return NovoFilho(Ultimo0200(), &TRegistro0200::Registro0220, "0220"); }
TRegistro0221* TBloco_0::Registro0221New() { return NovoFilho(Ultimo0200(), &TRegistro0200::Registro0221, "0221"); }

// 0305 is a single optional child, not a list: the first call creates it, later calls for the same
// 0300 return that same object.
TRegistro0305* TBloco_0::Registro0305New()
{
    TRegistro0300* pai = FRegistro0001->Registro0300.Last();
    // Without any 0300 there is no parent, and the call throws instead of returning null.
    if (!pai)
        throw ESPEDFiscalException(MensagemSemPai("0305", "0300"));
    if (!pai->Registro0305)
        pai->Registro0305 = std::make_unique<TRegistro0305>();
    return pai->Registro0305.get();
}

bool TBloco_0::Escreve0002() const { return RegistroEscrito<D0002>(*this); }

void TBloco_0::WriteRegistro0000() { EscreveUnico<D0000>(*this, *FRegistro0000); }

void TBloco_0::WriteRegistro0001()
{
    // IND_MOV is written as its integer value, after the register code.
    AddLinha(LFill("0001") + LFill(static_cast<int>(FRegistro0001->IND_MOV), 0));
    // 0002 comes right after 0001, outside the IND_MOV test below.
    EscreveUnico<D0002>(*this, *FRegistro0002);
    // With any other IND_MOV, nothing after 0001 and 0002 is written, even if the lists hold
    // entries.
    if (FRegistro0001->IND_MOV == imComDados)
        EscreveFilhos<D0001>(*this, *FRegistro0001);
}

// Adds one entry of each child, then marks 0001 as having data so WriteRegistro0001 writes them;
// without that mark the new entries would not be written.
void TBloco_0::UmDeCada()
{
    UmDeCadaFilho<D0001>(*FRegistro0001);
    FRegistro0001->IND_MOV = imComDados;
}

// Descriptions are gathered in writing order: 0000, 0002, then the children of 0001, which has no
// field table of its own.
void TBloco_0::Descricoes(TDescricoes& d) const
{
    ColetaDescricoes<D0000>(d);
    ColetaDescricoes<D0002>(d);
    ColetaDescricoesFilhos<D0001>(d);
}

} // namespace efd
