// Block 0 of the EFD Contribuições run: the company, its accountant, the regime, the establishment
// and what the document blocks used (participants, units, items, natures, accounts), each once.
#include "GeracaoContribuicoes.h"

#include <map>

#include "CamposConsulta.h"
#include "RemoveAcentos.h"
#include "VersaoContribuicoes.h"

using namespace epc;

namespace {
// The field's code with its accents removed. Used for names and addresses, while codes and numbers
// are copied as read.
std::string Limpo(const TConsulta& q, std::string_view campo) { return RemoveAcentos(Codigo(q, campo)); }

// Drops every '.', so "123.456.789" becomes "123456789".
std::string SemPontos(std::string texto)
{
    std::erase(texto, '.');
    return texto;
}

// The ERP's codes of the nature of an account and of its kind; any other value keeps the first.
TNaturezaConta NaturezaConta(int codigo)
{
    static const std::map<int, TNaturezaConta> Naturezas = {{1, ncgAtivo},     {2, ncgPassivo},     {3, ncgLiquido},
                                                            {4, ncgResultado}, {5, ncgCompensacao}, {9, ncgOutras}};
    const auto it = Naturezas.find(codigo);
    // A code outside the table, including the 0 that Inteiro gives for non-numeric text, falls to
    // ncgAtivo.
    return it != Naturezas.end() ? it->second : ncgAtivo;
}

// "1, 2, 3" of at most ten codes, "e mais N" beyond.
std::string Lista(const std::set<std::string>& codigos)
{
    // Codes come in the set's sorted order. With twelve codes, the first ten are joined by ", "
    // and the eleventh stops the loop with " e mais 2". Ten or fewer are all listed, and an empty
    // set gives "".
    std::string texto;
    size_t n = 0;
    for (const std::string& c : codigos) {
        if (++n > 10)
            return texto + " e mais " + std::to_string(codigos.size() - 10);
        texto += (n > 1 ? ", " : "") + c;
    }
    return texto;
}

int Inteiro(const TConsulta& q, std::string_view campo)
{
    const std::string t = Codigo(q, campo);
    // Empty text, or text with any non-digit such as "-1" or "1.0", counts as 0. A digit string
    // too long for int makes std::stoi throw std::out_of_range.
    if (t.empty() || t.find_first_not_of("0123456789") != std::string::npos)
        return 0;
    return std::stoi(t);
}
} // namespace

void TGeracaoContribuicoes::Bloco_0()
{
    TBloco_0& b = FSped.Bloco_0();
    TRegistro0000& r = *b.Registro0000New();
    // The layout version follows the period's end date.
    r.COD_VER = VersaoContribuicoes(FFim);
    r.TIPO_ESCRIT = tpEscrOriginal;
    // A month from its first day is a regular period: no special situation. A period that starts
    // later is the opening of the company's activity.
    r.IND_SIT_ESP = FInicio.Day() == 1 ? indNenhum : indSitAbertura;
    r.NOME = FEmpresa.Nome;
    r.CNPJ = FEmpresa.Cnpj;
    r.UF = FEmpresa.Uf;
    r.COD_MUN = FEmpresa.CodMun;
    r.SUFRAMA = FEmpresa.Suframa;
    r.IND_NAT_PJ = indNatPJSocEmpresariaGeral;
    r.IND_ATIV = indAtivComercio;

    b.Registro0001New()->IND_MOV = imComDados;

    TConsulta& contador = FDm.Cont_Registro0100_CadCds;
    // Closed before opening, so the accountant is read afresh on every run.
    contador.Close();
    Abre(contador);
    // The 0100 record is created before the lookup, so it exists even when no accountant is found
    // and only its fields stay empty.
    TRegistro0100& c = *b.Registro0100New();
    if (contador.Eof()) {
        Aviso("Contabilista não encontrado no ERP: o registro 0100 sai vazio.");
    } else {
        // Windows-1252 holds the accountant's accents and the layout does not ask to fold them.
        c.NOME = Codigo(contador, "NOME");
        c.CPF = Codigo(contador, "CPF");
        c.CRC = Codigo(contador, "CRC");
        c.CNPJ = Codigo(contador, "CNPJ");
        c.CEP = Codigo(contador, "CEP");
        c.END = Codigo(contador, "ENDERECO");
        c.NUM = Codigo(contador, "NUMERO");
        c.COMPL = Codigo(contador, "COMPLEMENTO");
        c.BAIRRO = Codigo(contador, "BAIRRO");
        c.FONE = Codigo(contador, "TELEFONE");
        c.FAX = Codigo(contador, "FAX");
        c.EMAIL = Codigo(contador, "EMAIL");
        c.COD_MUN = contador.FieldByName("COD_MUN").AsInteger();
    }

    TRegistro0110& regime = *b.Registro0110New();
    // Incidencia 1 means cumulative, and any other value non-cumulative. Regime 0 below means
    // consolidated, and any other value detailed.
    regime.COD_INC_TRIB = FOpcoes.Incidencia == 1 ? codEscrOpIncCumulativo : codEscrOpIncNaoCumulativo;
    regime.IND_APRO_CRED = indMetodoApropriacaoDireta;
    regime.COD_TIPO_CONT = codIndTipoConExclAliqBasica;
    regime.IND_REG_CUM = FOpcoes.Regime == 0 ? codRegimeCompetEscritConsolidada : codRegimeCompetEscritDetalhada;

    TRegistro0140& est = *b.Registro0140New();
    // A single establishment, code "1", repeating the company's own name, CNPJ, state and
    // municipality.
    est.COD_EST = "1";
    est.NOME = FEmpresa.Nome;
    est.CNPJ = FEmpresa.Cnpj;
    est.UF = FEmpresa.Uf;
    est.COD_MUN = FEmpresa.CodMun;

    // Participants, one query per code (prepared once).
    Etapa("Lendo os participantes (registro 0150)");
    TConsulta& part = FDm.Cont_Registro0150_CadCds;
    // One parameterised lookup per participant code gathered by the document blocks. A code
    // missing from the ERP is reported as an error and gets no 0150 record.
    for (const auto& [codigo, documento] : FParticipantes) {
        part.Close();
        part.FetchParams();
        part.Params(0).SetAsInteger(codigo);
        Abre(part);
        if (part.Eof()) {
            Erro("Participante " + std::to_string(codigo) + " (de " + documento +
                 ") não encontrado no cadastro do ERP: o registro 0150 não pôde ser gerado.");
            continue;
        }
        TRegistro0150& p = *b.Registro0150New();
        p.COD_PART = std::to_string(codigo);
        p.NOME = Limpo(part, "NOME");
        // The ERP keeps the country code with or without its leading zero ("1058", "01058"); an empty
        // one is Brazil's.
        std::string pais = Codigo(part, "COD_PAIS");
        // Strips leading zeros. Text made only of zeros, or empty text, becomes empty and then
        // Brazil's code. So "01058" gives "1058", and "000" gives "1058" too.
        pais.erase(0, pais.find_first_not_of('0') == std::string::npos ? pais.size() : pais.find_first_not_of('0'));
        if (pais.empty())
            pais = "1058";
        // Left-pads to five digits, so "1058" becomes "01058". Text of five or more characters is
        // kept as it is.
        p.COD_PAIS = std::string(pais.size() < 5 ? 5 - pais.size() : 0, '0') + pais;
        // A foreign participant gets municipality 9999999 and no document, IE or address.
        if (pais != "1058") {
            p.COD_MUN = 9999999;
            continue;
        }
        const std::string doc = Codigo(part, "CNPJ");
        (doc.size() >= 14 ? p.CNPJ : p.CPF) = doc;
        const std::string ie = Codigo(part, "INSCRICAO_ESTADUAL");
        // "ISENTO" leaves IE empty. Any other value keeps only its non-dot characters.
        p.IE = ie == "ISENTO" ? std::string() : SemPontos(ie);
        p.COD_MUN = part.FieldByName("COD_MUN").AsInteger();
        p.SUFRAMA = Codigo(part, "SUFRAMA");
        p.END = Limpo(part, "ENDERECO");
        p.NUM = Codigo(part, "NUMERO");
        p.COMPL = Limpo(part, "COMPLEMENTO");
        p.BAIRRO = Limpo(part, "BAIRRO");
    }

    // Items, one query per code; their inventory unit joins the units.
    Etapa("Lendo os itens (registro 0200)");
    TConsulta& item = FDm.Cont_Registro0200_CadCds;
    std::vector<TRegistro0200*> itens;
    // One lookup per item code, in the same way as the participants. A missing item is an error
    // and gets no 0200 record.
    for (const auto& [codigo, documento] : FItens) {
        item.Close();
        item.FetchParams();
        item.Params(0).SetAsInteger(codigo);
        Abre(item);
        if (item.Eof()) {
            Erro("Item " + std::to_string(codigo) + " (de " + documento +
                 ") não encontrado no cadastro do ERP: o registro 0200 não pôde ser gerado.");
            continue;
        }
        TRegistro0200& i = *b.Registro0200New();
        i.COD_ITEM = std::to_string(codigo);
        i.DESCR_ITEM = Limpo(item, "DESCRICAO");
        i.COD_BARRA = Codigo(item, "COD_BARRA");
        i.UNID_INV = Codigo(item, "UNI_INVENTARIO");
        // Records the inventory unit together with this item's code. These pairs feed the 0190
        // loop below and the list of items named in its warning.
        UsaUnidade(i.UNID_INV, i.COD_ITEM);
        i.TIPO_ITEM = tiMercadoriaRevenda;
        i.COD_NCM = Codigo(item, "COD_NCM");
        i.EX_IPI = Codigo(item, "EX_IPI");
        i.COD_GEN = Codigo(item, "COD_GENERO");
        // Without an ICMS rate in the ERP, ALIQ_ICMS keeps its default.
        if (!item.FieldByName("ALIQUOTA_ICMS").IsNull())
            i.ALIQ_ICMS = item.FieldByName("ALIQUOTA_ICMS").AsFloat();
    }

    // Units, named as the ERP names them (a unit it does not list is named by its code).
    TConsulta& unidades = FDm.Cont_Registro0190_CadCds;
    unidades.Close();
    Abre(unidades);
    std::map<std::string, std::string> nomes;
    for (; !unidades.Eof(); Avanca(unidades))
        nomes.try_emplace(Codigo(unidades, "SIGLA"), Limpo(unidades, "DESCRICAO"));
    for (const auto& [unidade, itens] : FUnidades) {
        TRegistro0190& u = *b.Registro0190New();
        u.UNID = unidade;
        const auto nome = nomes.find(unidade);
        // An empty description also falls back to the unit code. Only a code absent from the ERP
        // is warned about.
        u.DESCR = nome != nomes.end() && !nome->second.empty() ? nome->second : unidade;
        if (nome == nomes.end())
            Aviso("Unidade \"" + unidade + "\" não cadastrada no ERP (unidades de medida): o registro 0190 sai com a "
                  "própria sigla como descrição. Usada pelos itens " + Lista(itens) + "; cadastre a unidade ou "
                  "corrija o item.");
    }

    for (const std::string& natureza : FNaturezasUsadas) {
        TRegistro0400& n = *b.Registro0400New();
        n.COD_NAT = natureza;
        const auto nome = FNomesNatureza.find(natureza);
        // A nature with no name, or an empty one, is described from its code, so "5102" becomes
        // "CFOP 5102".
        n.DESCR_NAT = nome != FNomesNatureza.end() && !nome->second.empty() ? nome->second : "CFOP " + natureza;
    }

    // The accounts used, each once (its first row in the ERP).
    TConsulta& contas = FDm.Cont_Registro0500_CadCds;
    contas.Close();
    Abre(contas);
    std::set<std::string> definidas;
    for (; !contas.Eof(); Avanca(contas)) {
        const std::string conta = Codigo(contas, "COD_CTA");
        // Skips accounts the file does not use, and any later row of an account already written.
        if (!FContas.count(conta) || !definidas.insert(conta).second)
            continue;
        TRegistro0500& a = *b.Registro0500New();
        a.DT_ALT = contas.FieldByName("DT_ALT").AsDate();
        // COD_NAT_CC goes through Inteiro and then NaturezaConta, so non-numeric text ends as
        // ncgAtivo. IND_CTA 1 is synthetic, and anything else is analytic.
        a.COD_NAT_CC = NaturezaConta(Inteiro(contas, "COD_NAT_CC"));
        a.IND_CTA = Inteiro(contas, "IND_CTA") == 1 ? indCTASintetica : indCTAnalitica;
        a.NIVEL = std::to_string(contas.FieldByName("NIVEL").AsInteger());
        a.COD_CTA = conta;
        a.NOME_CTA = Limpo(contas, "NOME_CTA");
    }
    // Any used account that no row defined is reported as an error, so each missing one is named.
    for (const std::string& conta : FContas)
        if (!definidas.count(conta))
            Erro("Conta contábil " + conta + " usada no arquivo não encontrada no plano de contas do ERP.");
}
