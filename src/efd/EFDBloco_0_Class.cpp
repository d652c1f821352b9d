#include "EFDBloco_0_Class.h"

#include "ValidadorPadrao.h"

namespace efd {
namespace {
constexpr TEntrada9900 Entradas9900[] = {
    {"0005", "0005"}, {"0015", "0015"}, {"0100", "0100", TRegra9900::SempreUm},
    {"0150", "0150"}, {"0175", "0175"}, {"0190", "0190"}, {"0200", "0200"}, {"0205", "0205"},
    {"0206", "0206"}, {"0210", "0210"}, {"0220", "0220"}, {"0221", "0221"},
    {"0300", "0300", TRegra9900::SeHouverDesde2011}, {"0305", "0305", TRegra9900::SeHouverDesde2011},
    {"0400", "0400"}, {"0450", "0450"}, {"0460", "0460"},
    {"0500", "0500", TRegra9900::SeHouverDesde2011}, {"0600", "0600", TRegra9900::SeHouverDesde2011},
};

bool Estrangeiro(const std::string& codPais)
{
    return codPais != "01058" && codPais != "1058";
}
} // namespace

TBloco_0::TBloco_0()
    : TBlocoEFD(Entradas9900, std::size(Entradas9900)), FValidador(&ValidadorPadrao())
{
    SetBloco_0(this);
    MontaRegistros();
}

TBloco_0::~TBloco_0() { DescartaRegistros(); }

void TBloco_0::MontaRegistros()
{
    FRegistro0000 = std::make_unique<TRegistro0000>();
    FRegistro0000->DT_INI = DT_INI();
    FRegistro0000->DT_FIN = DT_FIN();
    FRegistro0001 = std::make_unique<TRegistro0001>();
    FRegistro0002 = std::make_unique<TRegistro0002>();
    FRegistro0990 = std::make_unique<TRegistro0990>();
    Contadores().Zera();
}

void TBloco_0::DescartaRegistros()
{
    FRegistro0000.reset();
    FRegistro0001.reset();
    FRegistro0002.reset();
    FRegistro0990.reset();
}

void TBloco_0::SetValidador(const TValidador* v) { FValidador = v ? v : &ValidadorPadrao(); }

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

TRegistro0175* TBloco_0::Registro0175New()
{
    TRegistro0150* pai = FRegistro0001->Registro0150.Last();
    if (!pai)
        throw ESPEDFiscalException(MensagemSemPai("0175", "0150"));
    return pai->Registro0175.New();
}

TRegistro0200* TBloco_0::Ultimo0200(const char* filho)
{
    TRegistro0200* pai = FRegistro0001->Registro0200.Last();
    if (!pai)
        throw ESPEDFiscalException(MensagemSemPai(filho, "0200"));
    return pai;
}

TRegistro0205* TBloco_0::Registro0205New() { return Ultimo0200("0205")->Registro0205.New(); }
TRegistro0206* TBloco_0::Registro0206New() { return Ultimo0200("0206")->Registro0206.New(); }
TRegistro0210* TBloco_0::Registro0210New() { return Ultimo0200("0210")->Registro0210.New(); }
TRegistro0220* TBloco_0::Registro0220New() { return Ultimo0200("0220")->Registro0220.New(); }
TRegistro0221* TBloco_0::Registro0221New() { return Ultimo0200("0221")->Registro0221.New(); }

TRegistro0305* TBloco_0::Registro0305New()
{
    TRegistro0300* pai = FRegistro0001->Registro0300.Last();
    if (!pai)
        throw ESPEDFiscalException(MensagemSemPai("0305", "0300"));
    if (!pai->Registro0305)
        pai->Registro0305 = std::make_unique<TRegistro0305>();
    return pai->Registro0305.get();
}

bool TBloco_0::Escreve0002() const
{
    return DT_INI() >= TDate::Encode(2020, 1, 1) && FRegistro0000->IND_ATIV == atIndustrial;
}

void TBloco_0::WriteRegistro0000()
{
    const TRegistro0000& r = *FRegistro0000;
    const TValidador& v = *FValidador;
    Check(r.CNPJ.empty() || v.CNPJValido(r.CNPJ), "(0-0000) ENTIDADE: O CNPJ \"%s\" digitado é inválido!", {r.CNPJ});
    Check(r.CPF.empty() || v.CPFValido(r.CPF), "(0-0000) ENTIDADE: O CPF \"%s\" digitado é inválido!", {r.CPF});
    Check(v.UFValida(r.UF), "(0-0000) ENTIDADE: A UF \"%s\" digitada é inválido!", {r.UF});
    Check(v.IEValida(r.IE, r.UF), "(0-0000) ENTIDADE: A inscrição estadual \"%s\" digitada é inválida!", {r.IE});
    Check(v.CodMunValido(r.COD_MUN), "(0-0000) ENTIDADE: O código do município \"%s\" digitado é inválido!",
          {std::to_string(r.COD_MUN)});

    HookAntes(&FHooks.Registro0000);
    AddLinha(LFill("0000") + LFill(CodVerToStr(r.COD_VER)) + LFill(static_cast<int>(r.COD_FIN), 1) +
                 LFill(r.DT_INI) + LFill(r.DT_FIN) + LFill(r.NOME) + LFill(r.CNPJ) + LFill(r.CPF) + LFill(r.UF) +
                 LFill(r.IE) + LFill(r.COD_MUN, 7) + LFill(r.IM) + LFill(r.SUFRAMA) +
                 LFill(IndPerfilToStr(r.IND_PERFIL)) + LFill(static_cast<int>(r.IND_ATIV), 1),
             &FHooks.Registro0000);
    HookDepois(&FHooks.Registro0000);
}

void TBloco_0::WriteRegistro0001()
{
    AddRegistro(LFill("0001") + LFill(static_cast<int>(FRegistro0001->IND_MOV), 0));
    if (Escreve0002())
        WriteRegistro0002();
    if (FRegistro0001->IND_MOV == imComDados) {
        WriteRegistro0005();
        WriteRegistro0015();
        WriteRegistro0100();
        WriteRegistro0150();
        WriteRegistro0190();
        WriteRegistro0200();
        WriteRegistro0300();
        WriteRegistro0400();
        WriteRegistro0450();
        WriteRegistro0460();
        WriteRegistro0500();
        WriteRegistro0600();
    }
    ++QTD_LIN();
}

void TBloco_0::WriteRegistro0002()
{
    const TRegistro0002& r = *FRegistro0002;
    Check(!r.CLAS_ESTAB_IND.empty(),
          "(0-0002) Contribuinte Industrial ou equiparado a industrial deve ser informada a classificação do "
          "estabelecimento conforme tabela 4.5.5!");
    AddLinha(LFill("0002") + LFill(r.CLAS_ESTAB_IND));
}

void TBloco_0::WriteRegistro0005()
{
    const TRegistro0005& r = *FRegistro0001->Registro0005;
    Check(FValidador->CEPValido(r.CEP, FRegistro0000->UF),
          "(0-0005) COMPLEMENTO DA ENTIDADE \"%s\": O CEP \"%s\" digitada é inválido para a unidade de federação \"%s\"!",
          {r.FANTASIA, r.CEP, FRegistro0000->UF});
    AddLinha(LFill("0005") + LFill(r.FANTASIA) + LFill(r.CEP, 8) + LFill(r.ENDERECO) + LFill(r.NUM) +
             LFill(r.COMPL) + LFill(r.BAIRRO) + LFill(r.FONE) + LFill(r.FAX) + LFill(r.EMAIL));
    ++Contadores()["0005"];
}

void TBloco_0::WriteRegistro0015()
{
    for (const auto& r : FRegistro0001->Registro0015) {
        AddLinha(LFill("0015") + LFill(r->UF_ST) + LFill(r->IE_ST));
        ++Contadores()["0015"];
    }
}

void TBloco_0::WriteRegistro0100()
{
    const TRegistro0100& r = *FRegistro0001->Registro0100;
    const TValidador& v = *FValidador;
    Check(r.CPF.empty() || v.CPFValido(r.CPF), "(0-0100) CONTADOR: %s, o CPF \"%s\" digitado é inválido!", {r.NOME, r.CPF});
    Check(r.CNPJ.empty() || v.CNPJValido(r.CNPJ), "(0-0100) CONTADOR: %s, o CNPJ \"%s\" digitado é inválido!",
          {r.NOME, r.CNPJ});
    Check(v.CodMunValido(r.COD_MUN), "(0-0100) CONTADOR: %s, o código do município \"%s\" digitado é inválido!",
          {r.NOME, std::to_string(r.COD_MUN)});
    Check(!r.NOME.empty(), "(0-0100) CONTADOR: O nome do contabilista/escritório é obrigatório!");
    AddLinha(LFill("0100") + LFill(r.NOME) + LFill(r.CPF) + LFill(r.CRC) + LFill(r.CNPJ) + LFill(r.CEP, 8) +
             LFill(r.ENDERECO) + LFill(r.NUM) + LFill(r.COMPL) + LFill(r.BAIRRO) + LFill(r.FONE) + LFill(r.FAX) +
             LFill(r.EMAIL) + LFill(r.COD_MUN, 7));
}

void TBloco_0::WriteRegistro0150()
{
    const TValidador& v = *FValidador;
    for (const auto& p : FRegistro0001->Registro0150) {
        const TRegistro0150& r = *p;
        const std::string documento = r.CNPJ + r.CPF;
        Check(r.CNPJ.empty() || v.CNPJValido(r.CNPJ), "(0-0150) %s-%s, o CNPJ \"%s\" digitado é inválido!",
              {r.COD_PART, r.NOME, r.CNPJ});
        Check(r.CPF.empty() || v.CPFValido(r.CPF), "(0-0150) %s-%s, o CPF \"%s\" digitado é inválido!",
              {r.COD_PART, r.NOME, r.CPF});
        Check(!r.NOME.empty(), "(0-0150) O nome do participante com CPF/CNPJ %s é obrigatório!", {documento});
        Check(!r.ENDERECO.empty(), "(0-150) O Endereço do participante \"%s - %s - CPF/CNPJ %s\" é obrigatório!",
              {r.COD_PART, r.NOME, documento});
        AddLinha(LFill("0150") + LFill(r.COD_PART) + LFill(r.NOME) + LFill(r.COD_PAIS) + LFill(r.CNPJ) +
                 LFill(r.CPF) + LFill(r.IE) + (Estrangeiro(r.COD_PAIS) ? LFill("9999999") : LFill(r.COD_MUN, 7)) +
                 LFill(r.SUFRAMA) + LFill(r.ENDERECO) + LFill(r.NUM) + LFill(r.COMPL) + LFill(r.BAIRRO));
        ++Contadores()["0150"];
        for (const auto& a : r.Registro0175) {
            AddLinha(LFill("0175") + LFill(a->DT_ALT) + LFill(a->NR_CAMPO) + LFill(a->CONT_ANT));
            ++Contadores()["0175"];
        }
    }
}

void TBloco_0::WriteRegistro0190()
{
    for (const auto& r : FRegistro0001->Registro0190) {
        AddLinha(LFill("0190") + LFill(r->UNID) + LFill(r->DESCR));
        ++Contadores()["0190"];
    }
}

void TBloco_0::WriteRegistro0200()
{
    const bool comCest = DT_INI() >= TDate::Encode(2017, 1, 1);
    HookAntes(&FHooks.Registro0200);
    for (const auto& p : FRegistro0001->Registro0200) {
        TRegistro0200& r = *p;
        if (!r.COD_GEN.empty()) {
            if (r.COD_GEN.size() < 2)
                r.COD_GEN.insert(0, 2 - r.COD_GEN.size(), '0');
            const bool generoValido = r.COD_GEN.size() == 2 && r.COD_GEN[0] >= '0' && r.COD_GEN[0] <= '9' &&
                                      r.COD_GEN[1] >= '0' && r.COD_GEN[1] <= '9';
            Check(generoValido, "(0-0200) O código do gênero \"%s\" digitado é inválido! Produto %s %s",
                  {r.COD_GEN, r.COD_BARRA, r.DESCR_ITEM});
        }
        std::string linha = LFill("0200") + LFill(r.COD_ITEM) + LFill(r.DESCR_ITEM) + LFill(r.COD_BARRA) +
                            LFill(r.COD_ANT_ITEM) + LFill(r.UNID_INV) + LFill(TipoItemToStr(r.TIPO_ITEM)) +
                            LFill(r.COD_NCM) + LFill(r.EX_IPI) + LFill(r.COD_GEN) + LFill(r.COD_LST) +
                            VLFill(r.ALIQ_ICMS, 0, 2, '0');
        if (comCest)
            linha += LFill(r.CEST);
        AddLinha(std::move(linha), &FHooks.Registro0200);
        ++Contadores()["0200"];
        WriteFilhos0200(r);
    }
    HookDepois(&FHooks.Registro0200);
}

void TBloco_0::WriteFilhos0200(TRegistro0200& r)
{
    for (const auto& f : r.Registro0205) {
        AddLinha(LFill("0205") + LFill(f->DESCR_ANT_ITEM) + LFill(f->DT_INI) + LFill(f->DT_FIM) +
                 LFill(f->COD_ANT_ITEM));
        ++Contadores()["0205"];
    }
    if (!r.Registro0206.Empty()) {
        HookAntes(&FHooks.Registro0206);
        for (const auto& f : r.Registro0206) {
            AddLinha(LFill("0206") + LFill(f->COD_COMB), &FHooks.Registro0206);
            ++Contadores()["0206"];
        }
        HookDepois(&FHooks.Registro0206);
    }
    for (const auto& f : r.Registro0210) {
        AddLinha(LFill("0210") + LFill(f->COD_ITEM_COMP) + DFill(f->QTD_COMP, 6) + DFill(f->PERDA, 4));
        ++Contadores()["0210"];
    }
    const bool comCodBarra = FRegistro0000->COD_VER >= vlVersao115;
    for (const auto& f : r.Registro0220) {
        std::string linha = LFill("0220") + LFill(f->UNID_CONV) + DFill(f->FAT_CONV, 6);
        if (comCodBarra)
            linha += LFill(f->COD_BARRA);
        AddLinha(std::move(linha));
        ++Contadores()["0220"];
    }
    if (FRegistro0000->COD_VER >= vlVersao116)
        for (const auto& f : r.Registro0221) {
            AddLinha(LFill("0221") + LFill(f->COD_ITEM_ATOMICO) + DFill(f->QTD_CONTIDA, 6));
            ++Contadores()["0221"];
        }
}

void TBloco_0::WriteRegistro0300()
{
    if (DT_INI() < TDate::Encode(2010, 7, 1))
        return;
    for (const auto& p : FRegistro0001->Registro0300) {
        const TRegistro0300& r = *p;
        AddLinha(LFill("0300") + LFill(r.COD_IND_BEM) + LFill(r.IDENT_MERC) + LFill(r.DESCR_ITEM) +
                 LFill(r.COD_PRNC) + LFill(r.COD_CTA) + LFill(r.NR_PARC, 0, true));
        ++Contadores()["0300"];
        if (r.Registro0305) {
            const TRegistro0305& f = *r.Registro0305;
            AddLinha(LFill("0305") + LFill(f.COD_CCUS) + LFill(f.FUNC) + LFill(f.VIDA_UTIL, 0, true));
            ++Contadores()["0305"];
        }
    }
}

void TBloco_0::WriteRegistro0400()
{
    for (const auto& r : FRegistro0001->Registro0400) {
        AddLinha(LFill("0400") + LFill(r->COD_NAT) + LFill(r->DESCR_NAT));
        ++Contadores()["0400"];
    }
}

void TBloco_0::WriteRegistro0450()
{
    for (const auto& r : FRegistro0001->Registro0450) {
        AddLinha(LFill("0450") + LFill(r->COD_INF) + LFill(r->TXT));
        ++Contadores()["0450"];
    }
}

void TBloco_0::WriteRegistro0460()
{
    for (const auto& r : FRegistro0001->Registro0460) {
        AddLinha(LFill("0460") + LFill(r->COD_OBS) + LFill(r->TXT));
        ++Contadores()["0460"];
    }
}

void TBloco_0::WriteRegistro0500()
{
    if (DT_INI() < TDate::Encode(2010, 7, 1))
        return;
    HookAntes(&FHooks.Registro0500);
    for (const auto& r : FRegistro0001->Registro0500) {
        AddLinha(LFill("0500") + LFill(r->DT_ALT) + LFill(r->COD_NAT_CC) + LFill(r->IND_CTA) +
                     LFill(r->NIVEL, 0, true) + LFill(r->COD_CTA) + LFill(r->NOME_CTA),
                 &FHooks.Registro0500);
        ++Contadores()["0500"];
    }
    HookDepois(&FHooks.Registro0500);
}

void TBloco_0::WriteRegistro0600()
{
    HookAntes(&FHooks.Registro0600);
    for (const auto& r : FRegistro0001->Registro0600) {
        AddLinha(LFill("0600") + LFill(r->DT_ALT) + LFill(r->COD_CCUS) + LFill(r->CCUS), &FHooks.Registro0600);
        ++Contadores()["0600"];
    }
    HookDepois(&FHooks.Registro0600);
}

} // namespace efd
