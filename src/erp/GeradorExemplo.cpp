#include "GeradorExemplo.h"

#include "BancoEscrita.h"
#include "DocumentosFiscais.h"
#include "EsquemaErp.h"
#include "SorteioExemplo.h"
#include "TabelasExemplo.h"
#include <algorithm>
#include <optional>

namespace {

// Rows per transaction: large enough to make commits rare, small enough to bound the undo log.
constexpr int64_t LinhasPorConfirmacao = 20000;
constexpr int IdEmpresa = 1;
constexpr int IdCidadeEmpresa = 3550308;
constexpr int IdPaisBrasil = 105;
// Natures of operation (nat_id) used by the documents.
enum Natureza { nat1102 = 1, nat2102, nat3102, nat1403, nat1202, nat1353, nat5102, nat6102, nat5405 };

Currency Centavos(int64_t centavos)
{
    return Currency::FromRaw(centavos * 100);
}

// centavos * taxa, the rate in hundredths of a percent (18% = 1800), rounded to the cent.
int64_t Aplica(int64_t centavos, int64_t taxa)
{
    return (centavos * taxa + 5000) / 10000;
}

std::string Insert(std::string_view tabela, std::string_view prefixo, std::initializer_list<std::string_view> colunas)
{
    std::string nomes, marcas;
    for (auto coluna : colunas) {
        if (!nomes.empty()) {
            nomes += ", ";
            marcas += ", ";
        }
        nomes.append(prefixo).append(coluna);
        marcas += '?';
    }
    return "insert into " + std::string(tabela) + " (" + nomes + ") values (" + marcas + ")";
}

struct TParticipante {
    int Id = 0;
    int Cidade = 0;
    int Uf = 0;
    std::string Documento;
};

struct TItem {
    int Id = 0;
    std::string Nome;
    std::string Ncm;
    std::string Sigla;
    int64_t Preco = 0;       // cents
    int64_t AliquotaIcms = 0; // hundredths of a percent
    bool Substituicao = false;
    bool Ativo = true;
};

struct TLinha {
    const TItem* Item = nullptr;
    int64_t Quantidade = 0;
    int64_t Preco = 0;
    int64_t Total = 0;
    int64_t Desconto = 0;
    int64_t BaseIcms = 0;
    int64_t Icms = 0;
    int64_t BaseSt = 0;
    int64_t St = 0;
    int64_t Ipi = 0;
    int64_t AliquotaIpi = 0;
    int Natureza = 0;
    std::string Cfop;
};

struct TTotais {
    int64_t Mercadoria = 0, Desconto = 0, BaseSt = 0, St = 0, Ipi = 0;
};

TTotais Soma(const std::vector<TLinha>& linhas)
{
    TTotais t;
    for (const auto& l : linhas) {
        t.Mercadoria += l.Total;
        t.Desconto += l.Desconto;
        t.BaseSt += l.BaseSt;
        t.St += l.St;
        t.Ipi += l.Ipi;
    }
    return t;
}

struct TEntradaGerada {
    int Id;
    int Fornecedor;
    int CidadeFornecedor;
    std::string UfFornecedor;
    std::string Chave;
    int64_t Valor;
};

class TGerador {
public:
    explicit TGerador(const TOpcoesExemplo& opcoes)
        : FOpcoes(opcoes), FSorteio(opcoes.Semente), FBanco(TBancoEscrita::Cria(opcoes.Arquivo))
        , FInicio(TDate::Encode(opcoes.Ano, opcoes.Mes, 1)), FDias(DaysInMonth(opcoes.Ano, opcoes.Mes))
    {
    }

    TResumoExemplo Gera()
    {
        CriaEsquemaErp(FBanco);
        Localidades();
        Tabelas();
        Empresa();
        Parceiros();
        Itens();
        Saidas();
        Cupons();
        Entradas();
        Conhecimentos();
        FBanco.Fecha();
        return FResumo;
    }

private:
    // Every insert goes through here so commits happen in batches.
    void Grava(TInsercao& insercao)
    {
        insercao.Executa();
        if (++FResumo.LinhasGravadas % LinhasPorConfirmacao == 0)
            FBanco.Confirma();
    }

    int Dia() { return static_cast<int>(FSorteio.Entre(1, FDias)); }
    TDate DataDoDia(int dia) const { return FInicio + (dia - 1); }
    std::string AnoMes() const { return Digitos(FOpcoes.Ano % 100, 2) + Digitos(FOpcoes.Mes, 2); }

    std::string Chave(int uf, const std::string& cnpj, const char* modelo, int64_t numero)
    {
        const std::string emitente = cnpj.size() == 14 ? cnpj : std::string(14, '0');
        return CompletaChaveAcesso(Digitos(uf, 2) + AnoMes() + emitente + modelo + "001" + Digitos(numero, 9) + "1" +
                                   Digitos(FSorteio.Entre(10000000, 99999999), 8));
    }

    void Localidades()
    {
        TInsercao pais(FBanco, Insert("pais", "pais_", {"id", "nome", "codigo_internacional"}));
        Grava(pais.Inteiro(IdPaisBrasil).Texto("BRASIL").Texto("1058"));
        Grava(pais.Inteiro(249).Texto("ESTADOS UNIDOS").Texto("2496"));
        TInsercao uf(FBanco, Insert("uf", "uf_", {"id", "apelido", "nome", "fkpais_id"}));
        for (const auto& u : UfsExemplo())
            Grava(uf.Inteiro(u.Id).Texto(u.Sigla).Texto(u.Nome).Inteiro(u.Pais));
        TInsercao cid(FBanco, Insert("cid", "cid_", {"id", "nome", "fkuf_id"}));
        for (const auto& c : CidadesExemplo())
            Grava(cid.Inteiro(c.Codigo).Texto(c.Nome).Inteiro(c.Uf));
    }

    void Tabelas()
    {
        TInsercao und(FBanco, Insert("emp_produto_undmedida", "und_", {"id", "apelido", "nome"}));
        const char* unidades[][2] = {{"UN", "UNIDADE"}, {"KG", "QUILOGRAMA"}, {"CX", "CAIXA"}, {"PC", "PECA"},
                                     {"LT", "LITRO"},   {"FD", "FARDO"},      {"MT", "METRO"}, {"DZ", "DUZIA"}};
        for (int i = 0; i < 8; ++i) {
            Grava(und.Inteiro(i + 1).Texto(unidades[i][0]).Texto(unidades[i][1]));
            FUnidades.push_back(unidades[i][0]);
        }
        TInsercao icms(FBanco, Insert("emp_icms", "icm_", {"id", "alqt"}));
        const int64_t aliquotas[] = {1800, 1200, 700, 0, 400};
        for (int i = 0; i < 5; ++i)
            Grava(icms.Inteiro(i + 1).Moeda(Currency::FromRaw(aliquotas[i] * 100)));
        TInsercao cst(FBanco, Insert("emp_cst", "cst_", {"id", "numero"}));
        const char* csts[] = {"000", "060", "040", "020"};
        for (int i = 0; i < 4; ++i)
            Grava(cst.Inteiro(i + 1).Texto(csts[i]));
        TInsercao clf(FBanco, Insert("emp_produto_classfiscal", "clf_", {"id", "nome", "fkcst_id"}));
        const char* classes[] = {"TRIBUTADA INTEGRALMENTE", "SUBSTITUICAO TRIBUTARIA", "ISENTA", "REDUCAO DE BASE"};
        for (int i = 0; i < 4; ++i)
            Grava(clf.Inteiro(i + 1).Texto(classes[i]).Inteiro(i + 1));
        TInsercao ccu(FBanco, Insert("fin_doccentrocusto", "ccu_",
                                     {"id", "nome", "ctacontabil", "dtcad", "cod_nat_cc", "ind_cta", "idnivel_numerico"}));
        const char* centros[][3] = {{"COMPRAS DE MERCADORIAS", "1.1.3.01.001", "01"},
                                    {"RECEITA DE VENDAS", "3.1.1.01.001", "04"},
                                    {"FRETES SOBRE COMPRAS", "1.1.3.01.005", "01"},
                                    {"DEVOLUCOES DE VENDAS", "3.1.2.01.001", "04"}};
        for (int i = 0; i < 4; ++i)
            Grava(ccu.Inteiro(i + 1).Texto(centros[i][0]).Texto(centros[i][1]).Data(TDate::Encode(2015, 1, 2))
                      .Texto(centros[i][2]).Texto("1").Inteiro(5));
        TInsercao cfop(FBanco, Insert("emp_cfop", "nat_", {"id", "codigo", "nome", "fkccu_id"}));
        const struct { int id; const char* codigo; const char* nome; int ccu; } naturezas[] = {
            {nat1102, "1102", "COMPRA PARA COMERCIALIZACAO", 1},
            {nat2102, "2102", "COMPRA P/ COMERCIALIZACAO FORA DO ESTADO", 1},
            {nat3102, "3102", "COMPRA P/ COMERCIALIZACAO - IMPORTACAO", 1},
            {nat1403, "1403", "COMPRA P/ COMERCIALIZACAO SUJEITA A ST", 1},
            {nat1202, "1202", "DEVOLUCAO DE VENDA DE MERCADORIA", 4},
            {nat1353, "1353", "AQUISICAO DE SERVICO DE TRANSPORTE", 3},
            {nat5102, "5102", "VENDA DE MERCADORIA ADQUIRIDA DE TERCEIROS", 2},
            {nat6102, "6102", "VENDA DE MERCADORIA P/ FORA DO ESTADO", 2},
            {nat5405, "5405", "VENDA DE MERCADORIA SUJEITA A ST", 2},
        };
        for (const auto& n : naturezas) {
            Grava(cfop.Inteiro(n.id).Texto(n.codigo).Texto(n.nome).Inteiro(n.ccu));
            FCfops[n.id] = n.codigo;
        }
        TInsercao puf(FBanco, Insert("param_uf", "puf_", {"id", "fkclf_id", "fkuf_id", "fknat_id"}));
        for (int classe = 1; classe <= 4; ++classe)
            Grava(puf.Inteiro(classe).Inteiro(classe).Inteiro(35).Inteiro(classe == 2 ? nat5405 : nat5102));
    }

    // An entity with its document row and main address (and sometimes a second address).
    TParticipante Entidade(const char* classe, const std::string& nome, const std::string& apelido, std::string documento,
                           const std::string& ie, const TCidadeExemplo& cidade, bool outroEndereco)
    {
        TParticipante p{++FUltimaEntidade, cidade.Codigo, cidade.Uf, documento};
        Grava(FEnt->Inteiro(p.Id).Texto(classe).Texto(nome.substr(0, 40)).Texto(apelido.substr(0, 30)).Texto(documento)
                  .Texto("").Texto("contato" + std::to_string(p.Id) + "@exemplo.com.br"));
        Grava(FDoc->Inteiro(p.Id).Inteiro(p.Id).Texto(ie).Texto(""));
        Endereco(p.Id, 1, cidade);
        if (outroEndereco)
            Endereco(p.Id, 2, FSorteio.Um(CidadesExemplo()));
        return p;
    }

    void Endereco(int entidade, int tipo, const TCidadeExemplo& cidade)
    {
        const std::string cep = std::string(cidade.CepBase) + Digitos(FSorteio.Entre(0, 999), 3);
        Grava(FEnd->Inteiro(++FUltimoEndereco).Inteiro(entidade).Inteiro(tipo).Inteiro(cidade.Codigo).Texto(cep)
                  .Texto(FSorteio.Um(LogradourosExemplo())).Texto(std::to_string(FSorteio.Entre(1, 3999)))
                  .Texto(FSorteio.Chance(300) ? "SALA " + std::to_string(FSorteio.Entre(1, 90)) : "")
                  .Texto(FSorteio.Um(BairrosExemplo())).Texto("11").Texto(Digitos(FSorteio.Entre(30000000, 39999999), 8))
                  .Texto("11").Texto(Digitos(FSorteio.Entre(30000000, 39999999), 8)));
    }

    std::string Cnpj(int id) const { return CompletaCnpj(Digitos(20000000 + id, 8) + "0001"); }
    std::string Cpf(int id) const { return CompletaCpf(Digitos(300000000 + id * 7, 9)); }
    std::string InscricaoSP(int id) const { return CompletaInscricaoSP(Digitos(11000000 + id, 8) + "11"); }

    const TCidadeExemplo& CidadeNacional(bool soSaoPaulo)
    {
        const auto& cidades = CidadesExemplo();
        // Seven of the cities are in SP; the other three national ones elsewhere.
        return cidades[FSorteio.Entre(0, soSaoPaulo ? 6 : 10)];
    }

    std::string NomeEmpresa()
    {
        return std::string(FSorteio.Um(RamosEmpresa())) + " " + FSorteio.Um(SobrenomesExemplo()) + " " +
               FSorteio.Um(SobrenomesExemplo()) + (FSorteio.Chance(500) ? " LTDA" : " S.A.");
    }

    void PrepararCadastros()
    {
        FEnt = std::make_unique<TInsercao>(FBanco, Insert("ent", "ent_", {"id", "idclasse", "nome", "apelido", "cnpjcpf",
                                                                          "suframa_id", "email"}));
        FDoc = std::make_unique<TInsercao>(FBanco, Insert("ent_doc", "", {"entd_id", "entd_fkent_id", "entdj_insce",
                                                                          "entdj_inscm"}));
        FEnd = std::make_unique<TInsercao>(FBanco, Insert("ent_end", "ente_", {"id", "fkent_id", "tipo", "fkcid_id", "cep",
                                                                               "end", "no", "compl", "bai", "tel1ddd",
                                                                               "tel1", "tel3ddd", "tel3"}));
    }

    void Empresa()
    {
        PrepararCadastros();
        const auto& sede = CidadesExemplo().front();
        TParticipante empresa{++FUltimaEntidade, sede.Codigo, sede.Uf, CompletaCnpj("123456780001")};
        Grava(FEnt->Inteiro(empresa.Id).Texto("LIC").Texto("ZELVAR COMERCIO DE MERCADORIAS LTDA").Texto("ZELVAR")
                  .Texto(empresa.Documento).Texto("").Texto("fiscal@zelvar.com.br"));
        Grava(FDoc->Inteiro(empresa.Id).Inteiro(empresa.Id).Texto(CompletaInscricaoSP("1100424901")).Texto("12345678"));
        Grava(FEnd->Inteiro(++FUltimoEndereco).Inteiro(empresa.Id).Inteiro(1).Inteiro(sede.Codigo).Texto("01310100")
                  .Texto("AVENIDA PAULISTA").Texto("1000").Texto("CONJ 101").Texto("BELA VISTA").Texto("11")
                  .Texto("32145678").Texto("11").Texto("32145679"));
        Endereco(empresa.Id, 2, CidadesExemplo()[1]);
        FEmpresa = empresa;

        TInsercao contador(FBanco, Insert("ent_contador", "ctd_", {"id", "nome", "cnpjcpf", "crc", "contab_cnpjcpf", "cep",
                                                                   "end", "no", "compl", "bai", "tel1ddd", "tel1",
                                                                   "tel3ddd", "tel3", "email", "fkcid_id"}));
        Grava(contador.Inteiro(1).Texto("MARCOS ARAUJO").Texto(CompletaCpf("123456789")).Texto("1SP123456O5")
                  .Texto(CompletaCnpj("987654320001")).Texto("01415000").Texto("RUA AUGUSTA").Texto("250")
                  .Texto("SALA 5").Texto("CONSOLACAO").Texto("11").Texto("31234567").Texto("").Texto("")
                  .Texto("contato@araujocontabil.com.br").Inteiro(IdCidadeEmpresa));
    }

    void Parceiros()
    {
        const int tamanho = FOpcoes.Tamanho;
        for (int i = 0, total = 6 + tamanho / 40; i < total; ++i) {
            const auto& cidade = CidadeNacional(i % 4 != 0);
            const int id = FUltimaEntidade + 1;
            const std::string ie = cidade.Uf == 35 ? InscricaoSP(id) : "";
            FFornecedores.push_back(Entidade("FOR", NomeEmpresa(), "FORNECEDOR " + std::to_string(id), Cnpj(id), ie, cidade,
                                             FSorteio.Chance(300)));
        }
        const auto& exterior = CidadesExemplo().back();
        FEstrangeiros.push_back(Entidade("FOR", "GLOBAL SUPPLY INC", "GLOBAL SUPPLY", "", "", exterior, false));
        FEstrangeiros.push_back(Entidade("FOR", "PACIFIC TRADING CORP", "PACIFIC", "", "", exterior, false));
        for (int i = 0, total = 10 + tamanho / 10; i < total; ++i) {
            const auto& cidade = CidadeNacional(i % 5 != 0);
            const int id = FUltimaEntidade + 1;
            const std::string ie = cidade.Uf == 35 ? InscricaoSP(id) : (i % 2 ? "ISENTO" : "");
            FClientesPJ.push_back(Entidade("CLI", NomeEmpresa(), "CLIENTE " + std::to_string(id), Cnpj(id), ie, cidade,
                                           FSorteio.Chance(250)));
        }
        for (int i = 0, total = 5 + tamanho / 20; i < total; ++i) {
            const int id = FUltimaEntidade + 1;
            const std::string nome = std::string(FSorteio.Um(PrenomesExemplo())) + " " + FSorteio.Um(SobrenomesExemplo()) +
                                     " " + FSorteio.Um(SobrenomesExemplo());
            FClientesPF.push_back(Entidade("CLI", nome, nome, Cpf(id), "", CidadeNacional(true), false));
        }
        FConsumidor = Entidade("CLI", "CONSUMIDOR FINAL", "CONSUMIDOR", CompletaCpf("000000001"), "",
                               CidadesExemplo().front(), false);
        for (const char* nome : {"TRANSPORTADORA RAPIDO PAULISTA LTDA", "EXPRESSO ROCHA TRANSPORTES LTDA",
                                 "LOGISTICA SILVA E COSTA LTDA"}) {
            const int id = FUltimaEntidade + 1;
            FTransportadoras.push_back(Entidade("TRA", nome, "TRANSP " + std::to_string(id), Cnpj(id), InscricaoSP(id),
                                                CidadeNacional(true), false));
        }
        // Holders of receivable titles: card acquirers, plus the names the ERP uses for its own wallets.
        for (const char* nome : {"CIELO S.A.", "REDE S.A.", "GETNET S.A."}) {
            const int id = FUltimaEntidade + 1;
            FAdquirentes.push_back(Entidade("POR", nome, nome, Cnpj(id), InscricaoSP(id), CidadesExemplo()[6], false));
        }
        FCarteira = Entidade("POR", "CARTEIRA", "CARTEIRA", "", "", CidadesExemplo().front(), false);
        FAdmCartoes = Entidade("POR", "ADM. CARTÕES", "ADM. CARTÕES", "", "", CidadesExemplo().front(), false);
    }

    void Itens()
    {
        TInsercao prd(FBanco, Insert("emp_produto", "prd_",
                                     {"id", "nomecomp", "fksit_id", "fkund1_id", "fkicm_id", "fkclf_id", "classificacao_item",
                                      "ncm", "tabela_tipi", "genero_item", "cod_lst_sped", "cest_cod", "pis_sit_ent",
                                      "cofins_sit_ent", "pis_aliquota_ent", "cofins_aliquota_ent", "customedio",
                                      "pcovenda_emb1", "estoque_anterior", "estoque_atual"}));
        TInsercao fpd(FBanco, Insert("emp_produto_fornecedor", "fpd_", {"id", "fkprd_id", "fkent_id", "codbarra"}));
        const auto& catalogo = MercadoriasExemplo();
        const int total = std::min(3000, 30 + FOpcoes.Tamanho / 10);
        for (int i = 1; i <= total; ++i) {
            const auto& m = catalogo[(i - 1) % catalogo.size()];
            TItem item;
            item.Id = i;
            item.Nome = std::string(m.Nome) + " " + FSorteio.Um(SobrenomesExemplo()) + " " + std::to_string(i);
            item.Ncm = m.Ncm;
            item.Sigla = m.Unidade;
            item.Preco = FSorteio.Entre(150, 45000);
            item.Substituicao = *m.Cest != '\0';
            item.Ativo = !FSorteio.Chance(50);
            int classe = item.Substituicao ? 2 : 1, icms = 1;
            if (!item.Substituicao && FSorteio.Chance(100)) { classe = 3; icms = 4; }
            else if (!item.Substituicao && FSorteio.Chance(50)) { classe = 4; icms = 3; }
            const int64_t aliquotas[] = {0, 1800, 1200, 700, 0, 400};
            item.AliquotaIcms = aliquotas[icms];
            const auto unidade = std::find(FUnidades.begin(), FUnidades.end(), item.Sigla) - FUnidades.begin() + 1;
            prd.Inteiro(i).Texto(item.Nome).Inteiro(item.Ativo ? 1 : 2).Inteiro(unidade).Inteiro(icms);
            // A few items were never given a fiscal class.
            if (i % 97 == 50) prd.Nulo(); else prd.Inteiro(classe);
            prd.Texto("00").Texto(item.Ncm).Texto("").Texto(item.Ncm.substr(0, 2)).Nulo().Texto(m.Cest).Texto("50")
                .Texto("50").Moeda(Currency::FromRaw(16500)).Moeda(Currency::FromRaw(76000))
                .Moeda(Centavos(item.Preco * 6 / 10)).Moeda(Centavos(item.Preco))
                .Moeda(Currency(static_cast<int>(FSorteio.Entre(0, 500)))).Moeda(Currency(static_cast<int>(FSorteio.Entre(0, 500))));
            Grava(prd);
            const std::string barras = FSorteio.Chance(150) ? "SEM GTIN" : CompletaEan13("789" + Digitos(100000000 + i, 9));
            Grava(fpd.Inteiro(i).Inteiro(i).Inteiro(FSorteio.Um(FFornecedores).Id).Texto(barras));
            FItens.push_back(item);
        }
        for (const auto& item : FItens)
            if (item.Ativo)
                FItensAtivos.push_back(&item);
    }

    // Item lines of a document: ICMS at the item's rate, or tax substitution for ST goods.
    std::vector<TLinha> Linhas(bool entrada, bool dentroDoEstado, bool soAtivos)
    {
        std::vector<TLinha> linhas;
        for (int n = 0; n < FOpcoes.ItensPorDocumento; ++n) {
            TLinha l;
            l.Item = soAtivos ? FSorteio.Um(FItensAtivos) : &FSorteio.Um(FItens);
            l.Quantidade = FSorteio.Entre(1, 24);
            l.Preco = entrada ? l.Item->Preco * 6 / 10 : l.Item->Preco;
            l.Total = l.Quantidade * l.Preco;
            l.Desconto = FSorteio.Chance(100) ? Aplica(l.Total, 500) : 0;
            if (l.Item->Substituicao) {
                l.BaseSt = Aplica(l.Total, 14000);
                l.St = entrada ? std::max<int64_t>(0, Aplica(l.BaseSt, 1800) - Aplica(l.Total, 1800)) : 0;
            } else {
                l.BaseIcms = l.Total;
                l.Icms = Aplica(l.Total, dentroDoEstado ? l.Item->AliquotaIcms : std::min<int64_t>(l.Item->AliquotaIcms, 1200));
            }
            if (entrada) {
                l.Natureza = l.Item->Substituicao ? nat1403 : (dentroDoEstado ? nat1102 : nat2102);
            } else {
                l.Natureza = l.Item->Substituicao ? nat5405 : (dentroDoEstado ? nat5102 : nat6102);
            }
            l.Cfop = FCfops[l.Natureza];
            linhas.push_back(std::move(l));
        }
        return linhas;
    }

    void PreparaSaidas(const char* tabela, const char* tabelaItens, const char* prefixo, const char* prefixoItens,
                       bool comTextoAdicional, std::unique_ptr<TInsercao>& cabecalho, std::unique_ptr<TInsercao>& itens)
    {
        std::string sql = Insert(tabela, prefixo,
                                 {"id", "fkcliente_id", "fkloja_id", "ped_numero", "ped_dtemissao", "nf_dtemissao", "nf_tipo",
                                  "finalidade", "nf_finalidade", "tipo_finalidade", "situacao_nfe_sped", "ind_pgto",
                                  "vl_abat_nt", "lktrs_frete", "frete_vlr_nf", "vlr_seguro", "vlr_outrasdesp_nf",
                                  "icms_sub_vlr", "ipi_vlr", "vlr_total_nf", "vlr_desconto_nf", "lkbalanco_id",
                                  "msg_nf01", "statusope"});
        if (comTextoAdicional)
            sql.replace(sql.find(") values ("), 10, ", " + std::string(prefixo) + "lk_infadic) values (?, ");
        cabecalho = std::make_unique<TInsercao>(FBanco, sql);
        const std::string chave = std::string(prefixoItens) + (std::string(prefixo) == "nfs_" ? "nfs_id" : "pdv_id");
        std::string sqlItens = Insert(tabelaItens, prefixoItens,
            {"id", "fkprd_id", "prd_numero_ordem", "lkprd_nome", "prd_ncm", "prd_qtd_mov", "lkundemb_nome",
             "prd_vlr_total", "prd_vlr_desconto", "ind_mov_sped", "cst_icms_sped", "fkcfop", "lkcfop_nome",
             "icms_base_calculo", "icms_per_alq", "icms_vlr_alq", "icms_prc_reducao", "icms_sub_base_calculo",
             "icms_sub_alq", "icms_sub_vlr", "ind_apur_sped", "cst_ipi_sped", "ipi_base_calculo", "ipi_per_alq",
             "ipi_vlr_alq", "cst_pis_sped", "vl_bc_pis_sped", "per_aliq_pis_sped", "qtd_bc_pis_sped",
             "vl_aliq_pis_sped", "vlr_pis_sped", "vlr_pisst_sped", "cst_cofins_sped", "vl_bc_cofins_sped",
             "per_aliq_cofins_sped", "qtd_bc_cofins_sped", "vl_aliq_cofins_sped", "vlr_cof_sped", "vlr_cofst_sped"});
        sqlItens.replace(sqlItens.find(") values ("), 10, ", " + chave + ") values (?, ");
        itens = std::make_unique<TInsercao>(FBanco, sqlItens);
    }

    std::unique_ptr<TInsercao> PreparaRetorno(const char* tabela, const char* prefixo, const char* chave)
    {
        return std::make_unique<TInsercao>(FBanco, Insert(tabela, prefixo,
            {"id", chave, "ped_numero", "data_autorizacao", "recibo_codstatus", "cancela_codstatus",
             "cancela_protocolo", "nf_modelo", "nf_serie", "nf_numero", "chaveacesso", "inut_id", "inut_data"}));
    }

    struct TSaida {
        int Id = 0;
        int Cliente = 0;
        int Pedido = 0;
        TDate Dia;
        int Segundos = 0;
        std::string Finalidade = "NORMAL";
        std::vector<TLinha> Itens;
        std::optional<int> TextoAdicional;
    };

    void GravaSaida(TInsercao& cabecalho, TInsercao& itens, const TSaida& s, bool comTextoAdicional)
    {
        const TTotais t = Soma(s.Itens);
        cabecalho.Inteiro(s.Id).Inteiro(s.Cliente).Inteiro(IdEmpresa).Inteiro(s.Pedido).Data(s.Dia, std::max(0, s.Segundos - 600))
            .Data(s.Dia, s.Segundos).Texto("1").Texto(s.Finalidade).Texto("1").Texto("1").Texto("00")
            .Texto(FSorteio.Chance(700) ? "0" : "1").Moeda(Centavos(0)).Texto("9").Moeda(Centavos(0)).Moeda(Centavos(0))
            .Moeda(Centavos(0)).Moeda(Centavos(t.St)).Moeda(Centavos(t.Ipi))
            .Moeda(Centavos(t.Mercadoria - t.Desconto + t.St + t.Ipi)).Moeda(Centavos(t.Desconto)).Nulo().Texto("")
            .Texto("F");
        if (comTextoAdicional) {
            if (s.TextoAdicional) cabecalho.Inteiro(*s.TextoAdicional); else cabecalho.Nulo();
        }
        Grava(cabecalho);
        int ordem = 0;
        for (const auto& l : s.Itens) {
            const int64_t pis = Aplica(l.Total - l.Desconto, 165), cofins = Aplica(l.Total - l.Desconto, 760);
            itens.Inteiro(++FUltimoItemSaida).Inteiro(l.Item->Id).Inteiro(++ordem).Texto(l.Item->Nome.substr(0, 40))
                .Texto(l.Item->Ncm).Moeda(Currency(static_cast<int>(l.Quantidade))).Texto(l.Item->Sigla)
                .Moeda(Centavos(l.Total)).Moeda(Centavos(l.Desconto)).Texto("0")
                .Texto(l.Item->Substituicao ? "060" : "000").Inteiro(l.Natureza).Texto(l.Cfop)
                .Moeda(Centavos(l.BaseIcms)).Moeda(Centavos(l.BaseIcms ? l.Item->AliquotaIcms : 0)).Moeda(Centavos(l.Icms))
                .Moeda(Centavos(0)).Moeda(Centavos(l.BaseSt)).Moeda(Centavos(l.BaseSt ? 1800 : 0)).Moeda(Centavos(l.St))
                .Texto("0").Texto("53").Moeda(Centavos(0)).Moeda(Centavos(0)).Moeda(Centavos(0))
                .Texto("01").Moeda(Centavos(l.Total - l.Desconto)).Moeda(Centavos(165)).Moeda(Centavos(0))
                .Moeda(Centavos(pis)).Moeda(Centavos(pis)).Moeda(Centavos(0))
                .Texto("01").Moeda(Centavos(l.Total - l.Desconto)).Moeda(Centavos(760)).Moeda(Centavos(0))
                .Moeda(Centavos(cofins)).Moeda(Centavos(cofins)).Moeda(Centavos(0)).Inteiro(s.Id);
            Grava(itens);
        }
        FResumo.LinhasItens += static_cast<int64_t>(s.Itens.size());
    }

    struct TResposta {
        const char* Recibo = "100";
        const char* Cancelamento = nullptr;
        bool NaLixeira = false; // cancelled documents the ERP moved to its second store
    };

    // The first documents of a month cover every kind of answer, so even a small sample has them all.
    TResposta SorteiaResposta(int documento)
    {
        static const char* const denegacoes[] = {"110", "301", "205", "302"};
        static const int16_t fixas[] = {0, 11, 5, 21, 24, 31};
        const auto r = documento > 0 && documento < 6 ? fixas[documento] : FSorteio.Entre(1, 1000);
        TResposta resposta;
        if (r <= 20) {
            resposta.Cancelamento = "135";
            resposta.NaLixeira = r <= 10;
        } else if (r <= 30) {
            resposta.Recibo = denegacoes[r % 4];
        } else if (r <= 35) {
            resposta.Recibo = "0";
        }
        return resposta;
    }

    void GravaRetorno(TInsercao& retorno, int& ultimoId, std::optional<int> documento, int pedido, TDate dia, int segundos,
                      const TResposta& resposta, const char* modelo, int numero, const std::string& chave)
    {
        retorno.Inteiro(++ultimoId);
        if (documento) retorno.Inteiro(*documento); else retorno.Nulo();
        retorno.Inteiro(pedido).Data(dia, segundos + 60).Texto(resposta.Recibo);
        if (resposta.Cancelamento)
            retorno.Texto(resposta.Cancelamento).Texto("1" + Digitos(FSorteio.Entre(10000000, 99999999), 14));
        else
            retorno.Nulo().Nulo();
        Grava(retorno.Texto(modelo).Texto("1").Texto(std::to_string(numero)).Texto(chave).Nulo().Nulo());
    }

    void Saidas()
    {
        std::unique_ptr<TInsercao> nfs, nfsi, lixo, lixoItens;
        PreparaSaidas("emp_nfs", "emp_nfsi", "nfs_", "nfsi_", true, nfs, nfsi);
        PreparaSaidas("emp_nfslx", "emp_nfslxi", "nfs_", "nfsi_", false, lixo, lixoItens);
        auto retorno = PreparaRetorno("emp_nfs_retorno", "nfsr_", "fknfs_id");
        TInsercao texto(FBanco, Insert("emp_nfs_inf_adicionais", "infadic_", {"id", "infcompl"}));
        const std::string longo(300, 'X');
        const char* textos[] = {"DOCUMENTO EMITIDO POR ME OU EPP OPTANTE PELO SIMPLES NACIONAL",
                                "PEDIDO DO CLIENTE CONFORME ORDEM DE COMPRA",
                                "ICMS RECOLHIDO ANTERIORMENTE POR SUBSTITUICAO TRIBUTARIA",
                                "ENTREGA NO ENDERECO DE COBRANCA",
                                ""};
        for (int i = 0; i < 5; ++i)
            Grava(texto.Inteiro(i + 1).Texto(i == 4 ? "OBSERVACOES GERAIS: " + longo : std::string(textos[i])));
        TInsercao recebimento(FBanco, Insert("emp_recebimento", "erec_", {"id", "fkdoc_id", "data"}));
        TInsercao titulo(FBanco, Insert("fin_titar", "tar_", {"id", "fkrec_id", "fkpor_id", "fkdoc_id", "titvlro",
                                                              "dtvencimento"}));
        static const int especiesCartao[] = {5, 13, 14, 15, 16, 17, 18};

        const int total = 2 * FOpcoes.Tamanho;
        for (int i = 0; i < total; ++i) {
            TSaida s;
            s.Id = ++FUltimaSaida;
            s.Pedido = 500000 + s.Id;
            const bool pessoaJuridica = FSorteio.Chance(850);
            const TParticipante& cliente = pessoaJuridica ? FSorteio.Um(FClientesPJ) : FSorteio.Um(FClientesPF);
            s.Cliente = cliente.Id;
            s.Dia = DataDoDia(Dia());
            s.Segundos = static_cast<int>(FSorteio.Entre(8 * 3600, 18 * 3600));
            if (i == 7 || FSorteio.Chance(10)) s.Finalidade = "ENTRADA";
            s.Itens = Linhas(false, cliente.Uf == 35, true);
            if (i == 8 || i == 9 || FSorteio.Chance(100)) s.TextoAdicional = i == 8 ? 5 : static_cast<int>(FSorteio.Entre(1, 5));
            const TResposta resposta = SorteiaResposta(i);
            const char* modelo = i == 6 || FSorteio.Chance(10) ? "65" : "55";
            const int numero = 1000 + s.Id;
            const std::string chave = Chave(35, FEmpresa.Documento, modelo, numero);
            if (resposta.NaLixeira) {
                GravaSaida(*lixo, *lixoItens, s, false);
            } else {
                GravaSaida(*nfs, *nfsi, s, true);
                ++FResumo.NotasSaida;
            }
            GravaRetorno(*retorno, FUltimoRetorno, s.Id, s.Pedido, s.Dia, s.Segundos, resposta, modelo, numero, chave);
            FSaidasAutorizadas.push_back(s.Id);
            // Card sales raise receivable titles held by the acquirer (model 65 sales always do).
            const bool autorizada = !resposta.NaLixeira && std::string(resposta.Recibo) == "100" && !resposta.Cancelamento;
            if (autorizada && s.Finalidade != "ENTRADA" && (std::string(modelo) == "65" || FSorteio.Chance(350))) {
                const TTotais t = Soma(s.Itens);
                Grava(recebimento.Inteiro(s.Id).Inteiro(s.Id).Data(s.Dia, s.Segundos));
                const int portador = FSorteio.Chance(100) ? FCarteira.Id
                                   : FSorteio.Chance(50)  ? FAdmCartoes.Id
                                                          : FSorteio.Um(FAdquirentes).Id;
                Grava(titulo.Inteiro(s.Id).Inteiro(s.Id).Inteiro(portador)
                          .Inteiro(especiesCartao[FSorteio.Entre(0, 6)]).Moeda(Centavos(t.Mercadoria - t.Desconto + t.St))
                          .Data(s.Dia + 30));
            }
        }
        // Voided numbers: kept in the second store, answered with a voiding date instead of an authorisation.
        for (int i = 0, total = 1 + FOpcoes.Tamanho / 50; i < total; ++i) {
            TSaida s;
            s.Id = ++FUltimaSaida;
            s.Pedido = 500000 + s.Id;
            s.Cliente = FSorteio.Um(FClientesPJ).Id;
            s.Dia = DataDoDia(Dia());
            s.Itens = Linhas(false, true, true);
            s.Itens.resize(1);
            GravaSaida(*lixo, *lixoItens, s, false);
            Grava(retorno->Inteiro(++FUltimoRetorno).Nulo().Inteiro(s.Pedido).Nulo().Texto("102").Nulo().Nulo().Texto("55")
                      .Texto("1").Texto(std::to_string(1000 + s.Id)).Nulo()
                      .Texto("ID35" + AnoMes().substr(0, 2) + FEmpresa.Documento + "55001" + Digitos(1000 + s.Id, 9))
                      .Data(s.Dia, 3600 * 17));
        }
    }

    void Cupons()
    {
        std::unique_ptr<TInsercao> pdv, pdvi, lixo, lixoItens;
        PreparaSaidas("emp_pdv", "emp_pdvi", "pdv_", "pdvi_", false, pdv, pdvi);
        PreparaSaidas("emp_pdvlx", "emp_pdvlxi", "pdv_", "pdvi_", false, lixo, lixoItens);
        auto retorno = PreparaRetorno("emp_pdv_retorno", "pdvr_", "fkpdv_id");
        int ultimoRetorno = 0;
        for (int i = 0; i < FOpcoes.Tamanho; ++i) {
            TSaida s;
            s.Id = ++FUltimoCupom;
            s.Pedido = 800000 + s.Id;
            s.Cliente = FSorteio.Chance(800) ? FConsumidor.Id : FSorteio.Um(FClientesPF).Id;
            s.Dia = DataDoDia(Dia());
            s.Segundos = static_cast<int>(FSorteio.Entre(8 * 3600, 21 * 3600));
            s.Itens = Linhas(false, true, true);
            const TResposta resposta = SorteiaResposta(i);
            const std::string chave = Chave(35, FEmpresa.Documento, "65", s.Id);
            if (resposta.NaLixeira) {
                GravaSaida(*lixo, *lixoItens, s, false);
            } else {
                GravaSaida(*pdv, *pdvi, s, false);
                ++FResumo.CuponsPdv;
            }
            GravaRetorno(*retorno, ultimoRetorno, s.Id, s.Pedido, s.Dia, s.Segundos, resposta, "65", s.Id, chave);
        }
    }

    void Entradas()
    {
        TInsercao nfe(FBanco, Insert("emp_entrada", "nfe_",
            {"id", "fkemitente_id", "fkloja_id", "emissor_documento", "lkentd_cpfcnpj", "modelonf", "situacao_nfe_sped",
             "serienf", "subserienf", "nf", "nf_chaveacesso", "dtemissao", "dtmovimento", "vlrnf", "ind_pgto", "vl_abat_nt",
             "frete_indicador", "fretevlrnf", "vlrdoseguro", "icmssubbasenf", "icmssubvlrnf", "ipivlr", "lkbalanco_id",
             "msg_nf01", "vinculo_nfs_id", "cod_doc_imp_sped", "vlr_pis_sped", "vlr_cof_sped", "num_acdraw_sped",
             "statusope"}));
        TInsercao nfei(FBanco, Insert("emp_entradai", "nfei_",
            {"id", "nfe_id", "fkprd_id", "prd_numero_ordem", "lkprd_nome", "lkund_base_sigla", "lkund_fisica_sigla",
             "cal_conv", "fknat_id", "lknat_codigo", "prdqtdemov", "prdvlrunitario", "vlritemnf", "prd_vlr_desconto",
             "vlroutrasdespnf", "vlr_seguro", "vlrfretenf", "ind_mov_sped", "prd_cst", "cst_icms_sped", "icmsbase",
             "icmsal00", "icmsvlr00", "icmsreducao", "icmssubbasenf", "icmssubaliquotanf", "icmssubvalornf",
             "ind_apur_sped", "cst_ipi_sped", "ipibase", "ipialiquota", "ipivalor", "cst_pis_sped", "vl_bc_pis_sped",
             "per_aliq_pis_sped", "qtd_bc_pis_sped", "vl_aliq_pis_sped", "vlr_pis_sped", "vlr_pisst_sped",
             "cst_cofins_sped", "vl_bc_cofins_sped", "per_aliq_cofins_sped", "qtd_bc_cofins_sped",
             "vl_aliq_cofins_sped", "vlr_cof_sped", "vlr_cofst_sped", "vlrcustocontabil", "vlrcustodecompra",
             "vlrcustomedio"}));
        int ultimoItem = 0;
        for (int i = 0; i < FOpcoes.Tamanho; ++i) {
            const int id = i + 1;
            const auto tipo = i == 1 ? 1 : i == 2 ? 11 : FSorteio.Entre(1, 1000);
            const bool importacao = tipo <= 10, devolucao = tipo > 10 && tipo <= 20;
            const TParticipante& emitente = importacao ? FSorteio.Um(FEstrangeiros)
                                          : devolucao  ? FSorteio.Um(FClientesPJ)
                                                       : FSorteio.Um(FFornecedores);
            const bool dentroDoEstado = emitente.Uf == 35;
            auto linhas = Linhas(true, dentroDoEstado, false);
            for (auto& l : linhas) {
                if (importacao) { l.Natureza = nat3102; l.Icms = 0; l.BaseIcms = 0; }
                if (devolucao) l.Natureza = nat1202;
                l.Cfop = FCfops[l.Natureza];
                // Industrial suppliers charge IPI on part of their goods.
                if (!importacao && !devolucao && emitente.Id % 3 == 0 && l.Item->Id % 2 == 0) {
                    l.AliquotaIpi = 500;
                    l.Ipi = Aplica(l.Total, 500);
                }
            }
            const TTotais t = Soma(linhas);
            const int dia = Dia();
            const TDate movimento = DataDoDia(dia);
            const TDate emissao = movimento + static_cast<int>(-FSorteio.Entre(0, 3));
            const int numero = 10000 + id;
            const std::string chave = Chave(importacao ? 35 : emitente.Uf, importacao ? FEmpresa.Documento : emitente.Documento,
                                            "55", numero);
            std::string mensagem;
            if (i == 4 || FSorteio.Chance(200))
                mensagem = "PEDIDO " + std::to_string(FSorteio.Entre(1000, 9999)) + " - MERCADORIA CONFERIDA NO RECEBIMENTO";
            if (id % 37 == 3)
                mensagem = "INFORMACOES COMPLEMENTARES DE INTERESSE DO CONTRIBUINTE: " + std::string(260, 'Z') + " FIM";
            const int64_t frete = FSorteio.Chance(200) ? FSorteio.Entre(1000, 20000) : 0;
            nfe.Inteiro(id).Inteiro(emitente.Id).Inteiro(IdEmpresa).Texto(importacao ? "P" : "T").Texto(emitente.Documento)
                .Texto("55").Texto("00").Texto("1").Texto("").Texto(std::to_string(numero)).Texto(chave)
                .Data(emissao, 36000).Data(movimento, static_cast<int>(FSorteio.Entre(8 * 3600, 18 * 3600)))
                .Moeda(Centavos(t.Mercadoria - t.Desconto + t.St + t.Ipi + frete)).Texto(FSorteio.Chance(500) ? "0" : "1")
                .Moeda(Centavos(0)).Texto(frete ? "0" : "9").Moeda(Centavos(frete)).Moeda(Centavos(0))
                .Moeda(Centavos(t.BaseSt)).Moeda(Centavos(t.St)).Moeda(Centavos(t.Ipi));
            if (i == 3 || FSorteio.Chance(20)) nfe.Inteiro(1); else nfe.Nulo();
            nfe.Texto(mensagem);
            if (devolucao && !FSaidasAutorizadas.empty()) nfe.Inteiro(FSorteio.Um(FSaidasAutorizadas)); else nfe.Nulo();
            nfe.Texto(importacao ? "0" : "").Moeda(Centavos(importacao ? Aplica(t.Mercadoria, 210) : 0))
                .Moeda(Centavos(importacao ? Aplica(t.Mercadoria, 965) : 0)).Texto("").Texto("F");
            Grava(nfe);
            int ordem = 0;
            for (const auto& l : linhas) {
                // Part of the goods come in boxes or bales; the conversion text tells the units per package.
                const auto embalagem = FSorteio.Entre(1, 10);
                std::string fisica = l.Item->Sigla, conversao = l.Item->Sigla + " (" + l.Item->Sigla + " * 1)";
                if (embalagem <= 3) { fisica = "CX"; conversao = "CX (" + l.Item->Sigla + " * 12)"; }
                else if (embalagem == 4) { fisica = "FD"; conversao = "FD(1/6)"; }
                const int64_t liquido = l.Total - l.Desconto;
                const char* cst = l.Item->Substituicao ? "060" : "000";
                nfei.Inteiro(++ultimoItem).Inteiro(id).Inteiro(l.Item->Id).Inteiro(++ordem).Texto(l.Item->Nome.substr(0, 40))
                    .Texto(l.Item->Sigla).Texto(fisica).Texto(conversao).Inteiro(l.Natureza).Texto(l.Cfop)
                    .Moeda(Currency(static_cast<int>(l.Quantidade))).Moeda(Centavos(l.Preco)).Moeda(Centavos(l.Total))
                    .Moeda(Centavos(l.Desconto)).Moeda(Centavos(0)).Moeda(Centavos(0)).Moeda(Centavos(0)).Texto("0")
                    .Texto(cst).Texto(cst).Moeda(Centavos(l.BaseIcms))
                    .Moeda(Centavos(l.BaseIcms ? l.Item->AliquotaIcms : 0)).Moeda(Centavos(l.Icms)).Moeda(Centavos(0))
                    .Moeda(Centavos(l.BaseSt)).Moeda(Centavos(l.BaseSt ? 1800 : 0)).Moeda(Centavos(l.St)).Texto("0")
                    .Texto(l.Ipi ? "00" : "49").Moeda(Centavos(l.Ipi ? l.Total : 0)).Moeda(Centavos(l.AliquotaIpi))
                    .Moeda(Centavos(l.Ipi)).Texto("50").Moeda(Centavos(liquido)).Moeda(Centavos(165)).Moeda(Centavos(0))
                    .Moeda(Centavos(Aplica(liquido, 165))).Moeda(Centavos(Aplica(liquido, 165))).Moeda(Centavos(0))
                    .Texto("50").Moeda(Centavos(liquido)).Moeda(Centavos(760)).Moeda(Centavos(0))
                    .Moeda(Centavos(Aplica(liquido, 760))).Moeda(Centavos(Aplica(liquido, 760))).Moeda(Centavos(0))
                    .Moeda(Centavos(l.Preco)).Moeda(Centavos(l.Preco)).Moeda(Centavos(l.Preco));
                Grava(nfei);
            }
            FResumo.LinhasItens += static_cast<int64_t>(linhas.size());
            ++FResumo.NotasEntrada;
            if (!importacao && !devolucao)
                FEntradas.push_back({id, emitente.Id, emitente.Cidade, Sigla(emitente.Uf), chave,
                                     t.Mercadoria - t.Desconto + t.St + t.Ipi});
        }
    }

    static std::string Sigla(int uf)
    {
        for (const auto& u : UfsExemplo())
            if (u.Id == uf)
                return u.Sigla;
        return "SP";
    }

    void Conhecimentos()
    {
        if (FEntradas.empty())
            return;
        TInsercao cte(FBanco, Insert("emp_cte", "cte_",
            {"id", "lkemitente_id", "lknat_id", "lknat_cod", "dtemissao", "ufsigla_emitente", "ufsigla_destinatario",
             "modelo", "prot_codstatus", "serie", "ct_numero", "prot_chave", "tp_cte", "infcarga_vlcarga",
             "vltot_prestserv", "imp_cst_icms00", "imp_percaliq_icms00", "imp_vlbc_icms00", "imp_vl_icms00",
             "codcid_inicio", "codcid_fim"}));
        TInsercao ref(FBanco, Insert("emp_cte_nfref", "ctenf_", {"id", "fkcte_id", "fknfe_id", "chave_nf"}));
        int ultimaReferencia = 0;
        for (int i = 0, total = std::max(2, FOpcoes.Tamanho / 10); i < total; ++i) {
            const int id = i + 1;
            const TParticipante& transportadora = FSorteio.Um(FTransportadoras);
            const TEntradaGerada& primeira = FSorteio.Um(FEntradas);
            const TEntradaGerada& segunda = FSorteio.Um(FEntradas);
            const bool duas = FSorteio.Chance(250) && segunda.Id != primeira.Id;
            const int64_t servico = FSorteio.Entre(5000, 80000);
            const int64_t carga = primeira.Valor + (duas ? segunda.Valor : 0);
            Grava(cte.Inteiro(id).Inteiro(transportadora.Id).Inteiro(nat1353).Texto("1353").Data(DataDoDia(Dia()), 40000)
                      .Texto(primeira.UfFornecedor).Texto("SP").Texto("57").Texto("100").Texto("1")
                      .Texto(std::to_string(3000 + id)).Texto(Chave(35, transportadora.Documento, "57", 3000 + id))
                      .Texto("0").Moeda(Centavos(carga)).Moeda(Centavos(servico)).Texto("00").Moeda(Centavos(1200))
                      .Moeda(Centavos(servico)).Moeda(Centavos(Aplica(servico, 1200))).Inteiro(primeira.CidadeFornecedor)
                      .Inteiro(IdCidadeEmpresa));
            Grava(ref.Inteiro(++ultimaReferencia).Inteiro(id).Inteiro(primeira.Id).Texto(primeira.Chave));
            if (duas)
                Grava(ref.Inteiro(++ultimaReferencia).Inteiro(id).Inteiro(segunda.Id).Texto(segunda.Chave));
            ++FResumo.Conhecimentos;
        }
    }

    TOpcoesExemplo FOpcoes;
    TSorteio FSorteio;
    TBancoEscrita FBanco;
    TDate FInicio;
    int FDias;
    TResumoExemplo FResumo;

    std::unique_ptr<TInsercao> FEnt, FDoc, FEnd;
    int FUltimaEntidade = 0, FUltimoEndereco = 0, FUltimaSaida = 0, FUltimoCupom = 0, FUltimoRetorno = 0,
        FUltimoItemSaida = 0;
    std::vector<std::string> FUnidades;
    std::string FCfops[nat5405 + 1];
    TParticipante FEmpresa, FConsumidor, FCarteira, FAdmCartoes;
    std::vector<TParticipante> FFornecedores, FEstrangeiros, FClientesPJ, FClientesPF, FTransportadoras, FAdquirentes;
    std::vector<TItem> FItens;
    std::vector<const TItem*> FItensAtivos;
    std::vector<int> FSaidasAutorizadas;
    std::vector<TEntradaGerada> FEntradas;
};

} // namespace

TResumoExemplo GeraBancoExemplo(const TOpcoesExemplo& opcoes)
{
    return TGerador(opcoes).Gera();
}
