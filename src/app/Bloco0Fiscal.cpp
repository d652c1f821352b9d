// Block 0 of the EFD ICMS/IPI run: company, accountant, participants, units, items and texts.
#include "CamposConsulta.h"
#include "GeracaoFiscal.h"
#include "LimpaTexto.h"
#include "Utf8.h"

namespace {
using efd::TBloco_0;

// The same document number fills CNPJ or CPF by its length.
void Documento(const std::string& cnpj, const std::string& cpf, std::string& CNPJ, std::string& CPF)
{
    if (Utf8Length(cnpj) >= 14) {
        CNPJ = cnpj;
        CPF.clear();
    } else {
        CNPJ.clear();
        CPF = cpf;
    }
}

std::string SemPontos(std::string s)
{
    std::erase(s, '.');
    return s;
}

std::string Limpo(const TConsulta& q, std::string_view campo) { return LimpaTexto(Texto(q, campo), true); }

constexpr efd::TVersaoLeiauteSPEDFiscal Versoes[] = {efd::vlVersao115, efd::vlVersao116, efd::vlVersao117,
                                                     efd::vlVersao118, efd::vlVersao119};
constexpr efd::TIndPerfil Perfis[] = {efd::pfPerfilA, efd::pfPerfilB, efd::pfPerfilC};
} // namespace

void TGeracaoFiscal::Bloco_0()
{
    Etapa("Bloco 0");
    FInicio = TDate::FromText(FOpcoes.DtInicial);
    FSped.SetDT_INI(FInicio);
    FFim = TDate::FromText(FOpcoes.DtFinal);
    FSped.SetDT_FIN(FFim);
    Registro0000();
    FSped.Bloco_0().Registro0001New()->IND_MOV = efd::imComDados;
    Registros0005e0100();
    Registros0150();
    Registros0190();
    Registros0200();
    if (FOpcoes.Perfil != 2)
        Registros0400e0450();
}

void TGeracaoFiscal::Registro0000()
{
    TConsulta& q = FDm.Registro0000_CadCds;
    AbrePeriodo(q, 0);
    efd::TRegistro0000* r = FSped.Bloco_0().Registro0000New();
    if (FOpcoes.Versao >= 0 && FOpcoes.Versao < static_cast<int>(std::size(Versoes)))
        r->COD_VER = Versoes[FOpcoes.Versao];
    r->COD_FIN = efd::raOriginal;
    r->NOME = Texto(q, "NOME");
    Documento(Texto(q, "CNPJ"), Texto(q, "CPF"), r->CNPJ, r->CPF);
    r->UF = Texto(q, "ESTADO");
    r->IE = Texto(q, "INSCRICAO_ESTADUAL");
    r->COD_MUN = q.FieldByName("COD_MUN").AsInteger();
    r->IM = Texto(q, "INSCRICAO_MUNICIPAL");
    r->SUFRAMA = Texto(q, "SUFRAMA");
    if (FOpcoes.Perfil >= 0 && FOpcoes.Perfil < static_cast<int>(std::size(Perfis)))
        r->IND_PERFIL = Perfis[FOpcoes.Perfil];
    r->IND_ATIV = efd::atOutros;
}

void TGeracaoFiscal::Registros0005e0100()
{
    TConsulta& q5 = FDm.Registro0005_CadCds;
    AbrePeriodo(q5, 0);
    efd::TRegistro0005* e = FSped.Bloco_0().Registro0005New();
    e->FANTASIA = Texto(q5, "NOME_FANTASIA");
    e->CEP = Texto(q5, "CEP");
    e->ENDERECO = Texto(q5, "ENDERECO");
    e->NUM = Texto(q5, "NUMERO");
    e->COMPL = Texto(q5, "COMPLEMENTO");
    e->BAIRRO = Texto(q5, "BAIRRO");
    e->FONE = Texto(q5, "TELEFONE");
    e->FAX = Texto(q5, "FAX");
    e->EMAIL = Texto(q5, "EMAIL");

    TConsulta& q = FDm.Registro0100_CadCds;
    AbrePeriodo(q, 0);
    efd::TRegistro0100* c = FSped.Bloco_0().Registro0100New();
    c->NOME = Texto(q, "NOME");
    c->CPF = Texto(q, "CPF");
    c->CRC = Texto(q, "CRC");
    c->CNPJ = Texto(q, "CNPJ");
    c->CEP = Texto(q, "CEP");
    c->ENDERECO = Texto(q, "ENDERECO");
    c->NUM = Texto(q, "NUMERO");
    c->COMPL = Texto(q, "COMPLEMENTO");
    c->BAIRRO = Texto(q, "BAIRRO");
    c->FONE = Texto(q, "TELEFONE");
    c->FAX = Texto(q, "FAX");
    c->EMAIL = Texto(q, "EMAIL");
    c->COD_MUN = q.FieldByName("COD_MUN").AsInteger();
}

void TGeracaoFiscal::Registros0150()
{
    TConsulta& q = FDm.Registro0150_CadCds;
    AbrePeriodo(q, 10);
    int64_t ultimo = 0;
    const int linhas = q.RecordCount();
    for (int i = 0; i < linhas; ++i, q.Next()) {
        const int64_t codPart = q.FieldByName("COD_PART").AsLargeInt();
        if (codPart == ultimo)
            continue;
        ultimo = codPart;
        efd::TRegistro0150* p = FSped.Bloco_0().Registro0150New();
        p->COD_PART = std::to_string(codPart);
        p->NOME = Limpo(q, "NOME");
        p->COD_PAIS = Texto(q, "COD_PAIS");
        Documento(Texto(q, "CNPJ"), Texto(q, "CPF"), p->CNPJ, p->CPF);
        const std::string ie = Texto(q, "INSCRICAO_ESTADUAL");
        p->IE = ie == "ISENTO" ? std::string() : SemPontos(ie);
        p->COD_MUN = q.FieldByName("COD_MUN").AsInteger();
        p->SUFRAMA = Texto(q, "SUFRAMA");
        p->ENDERECO = Limpo(q, "ENDERECO");
        p->NUM = Texto(q, "NUMERO");
        p->COMPL = Limpo(q, "COMPLEMENTO");
        p->BAIRRO = Limpo(q, "BAIRRO");
    }
}

void TGeracaoFiscal::Registros0190()
{
    const bool inventario = FOpcoes.Inventario;
    TConsulta& q = inventario ? FDm.Registro0190Inv_CadCds : FDm.Registro0190_CadCds;
    AbrePeriodo(q, inventario ? 2 : 6);
    std::string ultima;
    const int linhas = q.RecordCount();
    for (int i = 0; i < linhas; ++i, q.Next()) {
        if (!inventario && LinhaRejeitada(Texto(q, "COD_STATUS"), Texto(q, "COD_CANCELAMENTO")))
            continue;
        const std::string unidade = Texto(q, inventario ? "UNIDADE" : "SIGLA");
        if (unidade == ultima)
            continue;
        efd::TRegistro0190* u = FSped.Bloco_0().Registro0190New();
        u->UNID = unidade;
        u->DESCR = Texto(q, inventario ? "UNIDADE_NOME" : "DESCRICAO");
        ultima = unidade;
    }
}

void TGeracaoFiscal::Registros0200()
{
    const bool inventario = FOpcoes.Inventario;
    TConsulta& q = inventario ? FDm.Registro0200Inv_CadCds : FDm.Registro0200_CadCds;
    AbrePeriodo(q, inventario ? 2 : 6);
    TBloco_0& bloco = FSped.Bloco_0();
    int64_t ultimo = 0;
    const int linhas = q.RecordCount();
    for (int i = 0; i < linhas; ++i, q.Next()) {
        if (inventario ? Texto(q, "UNIDADE").empty()
                       : LinhaRejeitada(Texto(q, "COD_STATUS"), Texto(q, "COD_CANCELAMENTO")))
            continue;
        const int64_t codItem = q.FieldByName("COD_ITEM").AsLargeInt();
        if (codItem == ultimo)
            continue;
        efd::TRegistro0200* r = bloco.Registro0200New();
        r->COD_ITEM = std::to_string(codItem);
        r->DESCR_ITEM = Limpo(q, "DESCRICAO");
        const std::string codBarra = Texto(q, "COD_BARRA");
        r->COD_BARRA = codBarra == "SEM GTIN" ? std::string() : codBarra;
        r->UNID_INV = Texto(q, inventario ? "UNIDADE" : "UNI_INVENTARIO");
        r->TIPO_ITEM = efd::tiMercadoriaRevenda;
        r->COD_NCM = Texto(q, "COD_NCM");
        r->COD_GEN = Texto(q, "COD_GENERO");
        r->ALIQ_ICMS = TVariante(q.FieldByName("ALIQUOTA_ICMS").AsCurrency().ToDouble());
        r->CEST = Texto(q, "CEST");
        Registros0220(bloco, static_cast<int>(codItem));
        ultimo = codItem;
    }
}

void TGeracaoFiscal::Registros0220(TBloco_0& bloco, int codItem)
{
    TConsulta& q = FDm.Registro0220_CadCds;
    AbreDocumento(q, codItem, TLeiauteParametros::PeriodoChave);
    std::string ultima;
    const int linhas = q.RecordCount();
    for (int i = 0; i < linhas; ++i, q.Next()) {
        const std::string unidade = Texto(q, "UNID_CONV");
        if (unidade == ultima)
            continue;
        efd::TRegistro0220* c = bloco.Registro0220New();
        c->UNID_CONV = unidade;
        c->FAT_CONV = FatorConversao(Texto(q, "FAT_CONV"), std::to_string(codItem));
        c->COD_BARRA.clear();
        ultima = unidade;
    }
}

void TGeracaoFiscal::Registros0400e0450()
{
    TBloco_0& bloco = FSped.Bloco_0();
    TConsulta& nat = FDm.Registro0400_CadCds;
    AbrePeriodo(nat, 2);
    for (int i = 0, n = nat.RecordCount(); i < n; ++i, nat.Next()) {
        efd::TRegistro0400* r = bloco.Registro0400New();
        r->COD_NAT = Texto(nat, "COD_NAT_OP");
        r->DESCR_NAT = Limpo(nat, "DESC_NAT_OP");
    }

    auto textos = [&](TConsulta& q, auto codigo, std::string_view campoTexto) {
        AbrePeriodo(q, 2);
        for (int i = 0, n = q.RecordCount(); i < n; ++i, q.Next()) {
            efd::TRegistro0450* r = bloco.Registro0450New();
            r->COD_INF = std::string(Utf8Left(codigo(q), 6));
            r->TXT = std::string(Utf8Left(Limpo(q, campoTexto), 255));
        }
    };
    textos(FDm.Registro0450_CadCds, [](const TConsulta& q) { return Texto(q, "COD_INFORMACAO"); }, "TXT");
    textos(FDm.Registro0450S_CadCds, [](const TConsulta& q) { return std::to_string(q.FieldByName("COD").AsLargeInt()); },
           "INF_COMPL");
}
