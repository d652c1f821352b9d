// Block 0 of the EFD ICMS/IPI run: company, accountant, participants, units, items and texts.
#include <map>
#include <set>

#include "CamposConsulta.h"
#include "GeracaoFiscal.h"

#include "ColunasDoErp.h"
#include "LimpaTexto.h"
#include "Utf8.h"
#include "VersaoFiscal.h"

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

constexpr efd::TIndPerfil Perfis[] = {efd::pfPerfilA, efd::pfPerfilB, efd::pfPerfilC};
} // namespace

void TGeracaoFiscal::Bloco_0()
{
    Etapa("Bloco 0");
    // What the run reads is looked up first: a table or column this installation lacks is named with
    // what needs it, before anything is read or written.
    for (const std::string& aviso : ConfereBanco(FDm.Conexao, FDm.Consultas()))
        Aviso(aviso);
    FInicio = TDate::FromText(FOpcoes.DtInicial);
    FSped.SetDT_INI(FInicio);
    FFim = TDate::FromText(FOpcoes.DtFinal);
    FSped.SetDT_FIN(FFim);
    Registro0000();
    FSped.Bloco_0().Registro0001New()->IND_MOV = efd::imComDados;
    Registros0005e0100();
    Registros0150();
    // Items first: they tell the units and natures to define.
    const TUsoBloco0 uso = Registros0200();
    Registros0190(uso.Unidades);
    if (FOpcoes.Perfil != 2) {
        Registros0400(uso.Naturezas);
        Registros0450();
    }
}

void TGeracaoFiscal::Registro0000()
{
    TConsulta& q = FDm.Registro0000_CadCds;
    AbrePeriodo(q);
    efd::TRegistro0000* r = FSped.Bloco_0().Registro0000New();
    r->COD_VER = VersaoDaGeracao(FOpcoes, FFim);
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
    AbrePeriodo(q5);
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
    AbrePeriodo(q);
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
    AbrePeriodo(q);
    std::set<int64_t> definidos;
    const int linhas = q.RecordCount();
    for (int i = 0; i < linhas; ++i, q.Next()) {
        const int64_t codPart = q.FieldByName("COD_PART").AsLargeInt();
        if (!definidos.insert(codPart).second)
            continue;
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

// The units the items, their conversions and the C170 lines use, each once, named as the ERP names
// them (a unit the ERP does not list is named by its code).
void TGeracaoFiscal::Registros0190(const std::set<std::string>& usadas)
{
    TConsulta& q = FDm.Registro0190_CadCds;
    AbrePeriodo(q);
    std::map<std::string, std::string> nomes;
    for (int i = 0, n = q.RecordCount(); i < n; ++i, q.Next())
        nomes.try_emplace(Codigo(q, "SIGLA"), Texto(q, "DESCRICAO"));
    for (const std::string& unidade : usadas) {
        efd::TRegistro0190* u = FSped.Bloco_0().Registro0190New();
        u->UNID = unidade;
        const auto nome = nomes.find(unidade);
        u->DESCR = nome != nomes.end() ? nome->second : unidade;
    }
}

TGeracaoFiscal::TUsoBloco0 TGeracaoFiscal::Registros0200()
{
    TUsoBloco0 uso;
    const bool inventario = FOpcoes.Inventario;
    // The C170 lines exist in profiles A and B only. Every query also gives the items block K lists,
    // so that no stock line refers to an item the file does not define.
    const bool comItensC170 = FOpcoes.Perfil != 2;
    TConsulta& q = inventario     ? FDm.Registro0200Inv_CadCds
                   : comItensC170 ? FDm.Registro0200_CadCds
                                  : FDm.Registro0200Estoque_CadCds;
    AbrePeriodo(q);
    const TConversoesDoPeriodo conversoes = ConversoesDoPeriodo();
    TBloco_0& bloco = FSped.Bloco_0();
    std::set<int64_t> definidos;
    const int linhas = q.RecordCount();
    for (int i = 0; i < linhas; ++i, q.Next()) {
        // Rows of the inventory's own items have no C170 unit or nature.
        if (comItensC170) {
            if (const std::string u = Codigo(q, "UNIDADE_C170"); !u.empty())
                uso.Unidades.insert(u);
            if (const std::string n = Codigo(q, "NATUREZA_C170"); !n.empty())
                uso.Naturezas.insert(n);
        }
        const int64_t codItem = q.FieldByName("COD_ITEM").AsLargeInt();
        if (!definidos.insert(codItem).second)
            continue;
        efd::TRegistro0200* r = bloco.Registro0200New();
        r->COD_ITEM = std::to_string(codItem);
        r->DESCR_ITEM = Limpo(q, "DESCRICAO");
        const std::string codBarra = Codigo(q, "COD_BARRA");
        r->COD_BARRA = codBarra == "SEM GTIN" ? std::string() : codBarra;
        r->UNID_INV = Codigo(q, inventario ? "UNIDADE" : "UNI_INVENTARIO");
        r->TIPO_ITEM = efd::tiMercadoriaRevenda;
        r->COD_NCM = Codigo(q, "COD_NCM");
        r->COD_GEN = Codigo(q, "COD_GENERO");
        r->ALIQ_ICMS = TVariante(q.FieldByName("ALIQUOTA_ICMS").AsCurrency().ToDouble());
        r->CEST = Codigo(q, "CEST");
        if (!r->UNID_INV.empty())
            uso.Unidades.insert(r->UNID_INV);
        if (const auto doItem = conversoes.find(codItem); doItem != conversoes.end())
            Registros0220(bloco, *r, doItem->second, uso.Unidades);
    }
    return uso;
}

// Read once for the whole period, as part of the items' step (it tells no step of its own).
TGeracaoFiscal::TConversoesDoPeriodo TGeracaoFiscal::ConversoesDoPeriodo()
{
    TConsulta& q = FDm.Registro0220_CadCds;
    Lendo(q, [&] { VinculaPeriodo(q); });
    AbreMedindo(q);
    TConversoesDoPeriodo conversoes;
    const TCampo item = q.FieldByName("COD_ITEM"), unidade = q.FieldByName("UNID_CONV"),
                 fator = q.FieldByName("FAT_CONV");
    for (int i = 0, n = q.RecordCount(); i < n; ++i, q.Next())
        conversoes[item.AsLargeInt()].push_back({Codigo(unidade), fator.AsString()});
    q.Close();
    return conversoes;
}

// One conversion per unit other than the item's own; a conversion without a factor is reported
// and left out (the validator refuses a zero factor).
void TGeracaoFiscal::Registros0220(TBloco_0& bloco, const efd::TRegistro0200& item,
                                   const std::vector<TConversao>& conversoes, std::set<std::string>& unidades)
{
    std::set<std::string> feitas;
    for (const TConversao& conversao : conversoes) {
        const std::string& unidade = conversao.Unidade;
        if (unidade.empty() || unidade == item.UNID_INV || feitas.contains(unidade))
            continue;
        const std::string& texto = conversao.Fator;
        const double fator = FatorConversao(texto, item.COD_ITEM);
        if (fator <= 0) {
            Aviso("(0-0220) Item " + item.COD_ITEM + ": a conversão para a unidade \"" + unidade +
                  "\" não tem fator (\"" + texto + "\"); o registro 0220 não foi gerado.");
            continue;
        }
        efd::TRegistro0220* c = bloco.Registro0220New();
        c->UNID_CONV = unidade;
        c->FAT_CONV = fator;
        c->COD_BARRA.clear();
        feitas.insert(unidade);
        unidades.insert(unidade);
    }
}

// The natures the C170 lines use, each once, named as the ERP names them.
void TGeracaoFiscal::Registros0400(const std::set<std::string>& usadas)
{
    TConsulta& q = FDm.Registro0400_CadCds;
    AbrePeriodo(q);
    std::map<std::string, std::string> nomes;
    for (int i = 0, n = q.RecordCount(); i < n; ++i, q.Next())
        nomes.try_emplace(Codigo(q, "COD_NAT_OP"), Limpo(q, "DESC_NAT_OP"));
    for (const std::string& natureza : usadas) {
        efd::TRegistro0400* r = FSped.Bloco_0().Registro0400New();
        r->COD_NAT = natureza;
        const auto nome = nomes.find(natureza);
        r->DESCR_NAT = nome != nomes.end() ? nome->second : natureza;
    }
}

void TGeracaoFiscal::Registros0450()
{
    TBloco_0& bloco = FSped.Bloco_0();
    // Several invoices may share one text: its code is defined once.
    std::map<std::string, std::string> textos;
    auto define = [&](TConsulta& q, auto codigo, std::string_view campoTexto) {
        AbrePeriodo(q);
        for (int i = 0, n = q.RecordCount(); i < n; ++i, q.Next()) {
            const std::string cod(Utf8Left(codigo(q), 6));
            const std::string txt(Utf8Left(Limpo(q, campoTexto), 255));
            const auto [definido, novo] = textos.try_emplace(cod, txt);
            if (novo) {
                efd::TRegistro0450* r = bloco.Registro0450New();
                r->COD_INF = cod;
                r->TXT = txt;
            } else if (definido->second != txt) {
                Aviso("(0-0450) O código de informação complementar \"" + cod +
                      "\" serve a textos diferentes; o registro 0450 traz o primeiro.");
            }
        }
    };
    define(FDm.Registro0450_CadCds, [](const TConsulta& q) { return Texto(q, "COD_INFORMACAO"); }, "TXT");
    define(FDm.Registro0450S_CadCds, [](const TConsulta& q) { return std::to_string(q.FieldByName("COD").AsLargeInt()); },
           "INF_COMPL");
}
