// Master data of the sample: places, tax tables, the company, its partners and its items.
#include "GeradorInterno.h"

#include <algorithm>

namespace exemplo {

// Writes countries, then states, then cities, parents before children, so each fkpais_id and
// fkuf_id value names a row written earlier. The two country rows are fixed; states and cities
// come from the sample lists in their own order.
void TGerador::Localidades()
{
    // One TInsercao serves a whole table. Each chain of Inteiro/Texto calls supplies one row's
    // values in the order of the column list, and Grava writes that row.
    TInsercao pais(FBanco, SqlInsert("pais", "pais_", {"id", "nome", "codigo_internacional"}));
    Grava(pais.Inteiro(IdPaisBrasil).Texto("BRASIL").Texto("1058"));
    Grava(pais.Inteiro(249).Texto("ESTADOS UNIDOS").Texto("2496"));
    TInsercao uf(FBanco, SqlInsert("uf", "uf_", {"id", "apelido", "nome", "fkpais_id"}));
    for (const auto& u : UfsExemplo())
        Grava(uf.Inteiro(u.Id).Texto(u.Sigla).Texto(u.Nome).Inteiro(u.Pais));
    TInsercao cid(FBanco, SqlInsert("cid", "cid_", {"id", "nome", "fkuf_id"}));
    for (const auto& c : CidadesExemplo())
        Grava(cid.Inteiro(c.Codigo).Texto(c.Nome).Inteiro(c.Uf));
}

// Lookup tables get ids from 1 in array order, and later code depends on those positions. ICMS id
// 3 is the 700 rate and id 4 the zero rate; fiscal class i points at CST i; FUnidades keeps the
// unit codes in id order.
void TGerador::Tabelas()
{
    TInsercao und(FBanco, SqlInsert("emp_produto_undmedida", "und_", {"id", "apelido", "nome"}));
    const char* unidades[][2] = {{"UN", "UNIDADE"}, {"KG", "QUILOGRAMA"}, {"CX", "CAIXA"}, {"PC", "PECA"},
                                 {"LT", "LITRO"},   {"FD", "FARDO"},      {"MT", "METRO"}, {"DZ", "DUZIA"}};
    // The bound 8 is the row count of unidades. FUnidades[i] holds the code whose id is i + 1,
    // which is how Itens turns a code back into an id.
    for (int i = 0; i < 8; ++i) {
        Grava(und.Inteiro(i + 1).Texto(unidades[i][0]).Texto(unidades[i][1]));
        FUnidades.push_back(unidades[i][0]);
    }
    TInsercao icms(FBanco, SqlInsert("emp_icms", "icm_", {"id", "alqt"}));
    // ICMS ids 1 to 5 get 1800, 1200, 700, 0 and 400. Itens keeps the same values behind a leading
    // 0 slot so it can index them by the 1-based id.
    const int64_t aliquotas[] = {1800, 1200, 700, 0, 400};
    for (int i = 0; i < 5; ++i)
        Grava(icms.Inteiro(i + 1).Moeda(Currency::FromRaw(aliquotas[i] * 100)));
    TInsercao cst(FBanco, SqlInsert("emp_cst", "cst_", {"id", "numero"}));
    const char* csts[] = {"000", "060", "040", "020"};
    for (int i = 0; i < 4; ++i)
        Grava(cst.Inteiro(i + 1).Texto(csts[i]));
    TInsercao clf(FBanco, SqlInsert("emp_produto_classfiscal", "clf_", {"id", "nome", "fkcst_id"}));
    const char* classes[] = {"TRIBUTADA INTEGRALMENTE", "SUBSTITUICAO TRIBUTARIA", "ISENTA", "REDUCAO DE BASE"};
    // Each class's fkcst_id equals its own id. So class 1 gets CST "000", class 2 (substitution)
    // "060", class 3 (exempt) "040" and class 4 "020".
    for (int i = 0; i < 4; ++i)
        Grava(clf.Inteiro(i + 1).Texto(classes[i]).Inteiro(i + 1));
    TInsercao ccu(FBanco, SqlInsert("fin_doccentrocusto", "ccu_",
                                 {"id", "nome", "ctacontabil", "dtcad", "cod_nat_cc", "ind_cta", "idnivel_numerico"}));
    const char* centros[][3] = {{"COMPRAS DE MERCADORIAS", "1.1.3.01.001", "01"},
                                {"RECEITA DE VENDAS", "3.1.1.01.001", "04"},
                                {"FRETES SOBRE COMPRAS", "1.1.3.01.005", "01"},
                                {"DEVOLUCOES DE VENDAS", "3.1.2.01.001", "04"}};
    // All four cost centres share the same registration date and the fixed "1" and 5 in their last
    // two columns. Purchases use centre 1, sales 2, freight 3 and returns 4.
    for (int i = 0; i < 4; ++i)
        Grava(ccu.Inteiro(i + 1).Texto(centros[i][0]).Texto(centros[i][1]).Data(TDate::Encode(2015, 1, 2))
                  .Texto(centros[i][2]).Texto("1").Inteiro(5));
    TInsercao cfop(FBanco, SqlInsert("emp_cfop", "nat_", {"id", "codigo", "nome", "fkccu_id"}));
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
        {nat2403, "2403", "COMPRA P/ COMERC. SUJEITA A ST FORA DO ESTADO", 1},
        {nat6404, "6404", "VENDA DE MERCADORIA SUJEITA A ST P/ FORA DO ESTADO", 2},
        {nat2202, "2202", "DEVOLUCAO DE VENDA DE MERCADORIA FORA DO ESTADO", 4},
        {nat5403, "5403", "VENDA DE MERC. SUJEITA A ST COMO SUBSTITUTO", 2},
        {nat5910, "5910", "REMESSA EM BONIFICACAO, DOACAO OU BRINDE", 2},
        {nat6910, "6910", "REMESSA EM BONIFICACAO, DOACAO OU BRINDE P/ FORA DO ESTADO", 2},
    };
    // FCfops maps each nature id to its code text, so later code can fill a line's Cfop from its
    // Natureza without reading the table back.
    for (const auto& n : naturezas) {
        Grava(cfop.Inteiro(n.id).Texto(n.codigo).Texto(n.nome).Inteiro(n.ccu));
        FCfops[n.id] = n.codigo;
    }
    TInsercao puf(FBanco, SqlInsert("param_uf", "puf_", {"id", "fkclf_id", "fkuf_id", "fknat_id"}));
    // Writes one row per fiscal class, all for UF 35, with the row id equal to the class id. Class
    // 2 (substitution) gets nat5405; the others get nat5102.
    for (int classe = 1; classe <= 4; ++classe)
        Grava(puf.Inteiro(classe).Inteiro(classe).Inteiro(35).Inteiro(classe == 2 ? nat5405 : nat5102));
}

// Takes the next id from FUltimoEndereco for one address row. The CEP is the city's base followed
// by Digitos of a draw from 0 to 999 at width 3. A "SALA n" complement is drawn only when
// Chance(300) passes, so the number of draws per call varies. Any change to the draws shifts every
// later random value.
void TGerador::Endereco(int entidade, int tipo, const TCidadeExemplo& cidade)
{
    const std::string cep = std::string(cidade.CepBase) + Digitos(FSorteio.Entre(0, 999), 3);
    Grava(FEnd->Inteiro(++FUltimoEndereco).Inteiro(entidade).Inteiro(tipo).Inteiro(cidade.Codigo).Texto(cep)
              .Texto(FSorteio.Um(LogradourosExemplo())).Texto(std::to_string(FSorteio.Entre(1, 3999)))
              .Texto(FSorteio.Chance(300) ? "SALA " + std::to_string(FSorteio.Entre(1, 90)) : "")
              .Texto(FSorteio.Um(BairrosExemplo())).Texto("11").Texto(Digitos(FSorteio.Entre(30000000, 39999999), 8))
              .Texto("11").Texto(Digitos(FSorteio.Entre(30000000, 39999999), 8)));
}

// Depends on the order of the list: the SP cities come first at indexes 0 to 6, followed by the
// other national ones up to index 10.
const TCidadeExemplo& TGerador::CidadeNacional(bool soSaoPaulo)
{
    const auto& cidades = CidadesExemplo();
    // Seven of the cities are in SP; the other three national ones elsewhere.
    return cidades[FSorteio.Entre(0, soSaoPaulo ? 6 : 10)];
}

// Draws a branch and two surnames, which may repeat, then ends with " LTDA" on Chance(500) and "
// S.A." otherwise.
std::string TGerador::NomeEmpresa()
{
    return std::string(FSorteio.Um(RamosEmpresa())) + " " + FSorteio.Um(SobrenomesExemplo()) + " " +
           FSorteio.Um(SobrenomesExemplo()) + (FSorteio.Chance(500) ? " LTDA" : " S.A.");
}

// Creates the three shared inserters that Empresa, Entidade and Endereco write through, so it must
// run before any of them; Empresa calls it first. ent_doc has an empty prefix, so its column names
// are given whole.
void TGerador::PrepararCadastros()
{
    FEnt = std::make_unique<TInsercao>(FBanco, SqlInsert("ent", "ent_", {"id", "idclasse", "nome", "apelido", "cnpjcpf",
                                                                      "suframa_id", "email"}));
    FDoc = std::make_unique<TInsercao>(FBanco, SqlInsert("ent_doc", "", {"entd_id", "entd_fkent_id", "entdj_insce",
                                                                      "entdj_inscm"}));
    FEnd = std::make_unique<TInsercao>(FBanco, SqlInsert("ent_end", "ente_", {"id", "fkent_id", "tipo", "fkcid_id", "cep",
                                                                           "end", "no", "compl", "bai", "tel1ddd",
                                                                           "tel1", "tel3ddd", "tel3"}));
}

// Makes the company the next entity, in the first sample city. Its type 1 address is fixed and its
// type 2 address is drawn in the second city. It is kept in FEmpresa for later document keys, and
// a single accountant row is written after it.
void TGerador::Empresa()
{
    PrepararCadastros();
    const auto& sede = CidadesExemplo().front();
    // Uses the same FUltimaEntidade counter as Entidade, so the company and all partners share one
    // id sequence.
    TParticipante empresa{++FUltimaEntidade, sede.Codigo, sede.Uf, CompletaCnpj("123456780001")};
    Grava(FEnt->Inteiro(empresa.Id).Texto("LIC").Texto("ZELVAR COMERCIO DE MERCADORIAS LTDA").Texto("ZELVAR")
              .Texto(empresa.Documento).Texto("").Texto("fiscal@zelvar.com.br"));
    Grava(FDoc->Inteiro(empresa.Id).Inteiro(empresa.Id).Texto(CompletaInscricaoSP("1100424901")).Texto("12345678"));
    // The head-office address is written directly rather than through Endereco, so none of its
    // values come from FSorteio.
    Grava(FEnd->Inteiro(++FUltimoEndereco).Inteiro(empresa.Id).Inteiro(1).Inteiro(sede.Codigo).Texto("01310100")
              .Texto("AVENIDA PAULISTA").Texto("1000").Texto("CONJ 101").Texto("BELA VISTA").Texto("11")
              .Texto("32145678").Texto("11").Texto("32145679"));
    Endereco(empresa.Id, 2, CidadesExemplo()[1]);
    FEmpresa = empresa;

    TInsercao contador(FBanco, SqlInsert("ent_contador", "ctd_", {"id", "nome", "cnpjcpf", "crc", "contab_cnpjcpf", "cep",
                                                               "end", "no", "compl", "bai", "tel1ddd", "tel1",
                                                               "tel3ddd", "tel3", "email", "fkcid_id"}));
    Grava(contador.Inteiro(1).Texto("MARCOS ARAÚJO").Texto(CompletaCpf("123456789")).Texto("1SP123456O5")
              .Texto(CompletaCnpj("987654320001")).Texto("01415000").Texto("RUA AUGUSTA").Texto("250")
              .Texto("SALA 5").Texto("CONSOLAÇÃO").Texto("11").Texto("31234567").Texto("").Texto("")
              .Texto("contato@araujocontabil.com.br").Inteiro(IdCidadeEmpresa));
}

// List sizes grow with FOpcoes.Tamanho. With Tamanho 200 there are 6 + 5 = 11 suppliers, 10 + 20 =
// 30 company clients and 5 + 10 = 15 personal clients. Two foreign suppliers, the consumer, three
// carriers, three acquirers and the two wallet holders are fixed.
void TGerador::Parceiros()
{
    const int tamanho = FOpcoes.Tamanho;
    for (int i = 0, total = 6 + tamanho / 40; i < total; ++i) {
        // Every fourth supplier (i = 0, 4, 8, ...) may come from any national city; the others
        // come only from the SP ones.
        const auto& cidade = CidadeNacional(i % 4 != 0);
        // Read before Entidade increments the counter, so it equals the id Entidade will assign.
        // That lets the CNPJ, state inscription and nickname be derived from the same number.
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
        // Company clients outside UF 35 get "ISENTO" when i is odd and an empty inscription when i
        // is even.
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
    // The consumer gets a CPF completed from a fixed base and the first city. Cupons bills most
    // sales to it.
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
        // All acquirers are placed in city index 6, the last of the SP range that CidadeNacional
        // uses.
        FAdquirentes.push_back(Entidade("POR", nome, nome, Cnpj(id), InscricaoSP(id), CidadesExemplo()[6], false));
    }
    // The two wallet holders have neither document nor inscription.
    FCarteira = Entidade("POR", "CARTEIRA", "CARTEIRA", "", "", CidadesExemplo().front(), false);
    FAdmCartoes = Entidade("POR", "ADM. CARTÕES", "ADM. CARTÕES", "", "", CidadesExemplo().front(), false);
}

// Writes each product together with one supplier link. It then marks counter-only items and builds
// the pointer lists that Linhas draws from.
void TGerador::Itens()
{
    TInsercao prd(FBanco, SqlInsert("emp_produto", "prd_",
                                 {"id", "nomecomp", "fksit_id", "fkund1_id", "fkicm_id", "fkclf_id", "classificacao_item",
                                  "ncm", "tabela_tipi", "genero_item", "cod_lst_sped", "cest_cod", "pis_sit_ent",
                                  "cofins_sit_ent", "pis_aliquota_ent", "cofins_aliquota_ent", "customedio",
                                  "pcovenda_emb1", "estoque_anterior", "estoque_atual"}));
    TInsercao fpd(FBanco, SqlInsert("emp_produto_fornecedor", "fpd_", {"id", "fkprd_id", "fkent_id", "codbarra"}));
    const auto& catalogo = MercadoriasExemplo();
    // Gives 30 + Tamanho / 10 items, capped at 3000; Tamanho 200 gives 50.
    const int total = std::min(3000, 30 + FOpcoes.Tamanho / 10);
    for (int i = 1; i <= total; ++i) {
        // The catalogue repeats in a cycle: item i uses entry (i - 1) mod its size, so items after
        // the first cycle share NCM, unit and CEST.
        const auto& m = catalogo[(i - 1) % catalogo.size()];
        TItem item;
        item.Id = i;
        item.Nome = std::string(m.Nome) + " " + FSorteio.Um(SobrenomesExemplo()) + " " + std::to_string(i);
        item.Ncm = m.Ncm;
        item.Sigla = m.Unidade;
        item.Preco = FSorteio.Entre(150, 45000);
        // An item is under tax substitution exactly when its catalogue entry has a non-empty CEST.
        item.Substituicao = *m.Cest != '\0';
        item.Ativo = !FSorteio.Chance(50);
        // A substitution item gets class 2 and ICMS id 1. Otherwise, Chance(100) gives class 3
        // with id 4 (rate 0), a second Chance(50) gives class 4 with id 3 (700), and the rest keep
        // class 1 with id 1 (1800). Substitution items skip both Chance draws.
        int classe = item.Substituicao ? 2 : 1, icms = 1;
        if (!item.Substituicao && FSorteio.Chance(100)) { classe = 3; icms = 4; }
        else if (!item.Substituicao && FSorteio.Chance(50)) { classe = 4; icms = 3; }
        // Slot 0 is padding, so the 1-based ICMS id indexes the array directly, matching the table
        // written in Tabelas.
        const int64_t aliquotas[] = {0, 1800, 1200, 700, 0, 400};
        item.AliquotaIcms = aliquotas[icms];
        // The unit id is the code's position in FUnidades plus one; "KG" at position 1 gives id 2.
        const auto unidade = std::find(FUnidades.begin(), FUnidades.end(), item.Sigla) - FUnidades.begin() + 1;
        prd.Inteiro(i).Texto(item.Nome).Inteiro(item.Ativo ? 1 : 2).Inteiro(unidade).Inteiro(icms);
        // A few items were never given a fiscal class.
        if (i % 97 == 50) prd.Nulo(); else prd.Inteiro(classe);
        // Genero is the first two NCM digits. The entry PIS/COFINS situation is "70" for
        // substitution items and "50" otherwise, the same codes PisCofins uses for entries.
        // Average cost is 60% of the price, and both stock columns are drawn from 0 to 500.
        prd.Texto("00").Texto(item.Ncm).Texto("").Texto(item.Ncm.substr(0, 2)).Nulo().Texto(m.Cest).Texto(item.Substituicao ? "70" : "50")
            .Texto(item.Substituicao ? "70" : "50").Moeda(Currency::FromRaw(16500)).Moeda(Currency::FromRaw(76000))
            .Moeda(Centavos(item.Preco * 6 / 10)).Moeda(Centavos(item.Preco))
            .Moeda(Currency(static_cast<int>(FSorteio.Entre(0, 500)))).Moeda(Currency(static_cast<int>(FSorteio.Entre(0, 500))));
        Grava(prd);
        // On Chance(150) the barcode is "SEM GTIN". Otherwise it is an EAN-13 built from "789"
        // plus the number 100000000 + i (nine digits); item 5 gives "789100000005" before
        // CompletaEan13 adds the last digit.
        const std::string barras = FSorteio.Chance(150) ? "SEM GTIN" : CompletaEan13("789" + Digitos(100000000 + i, 9));
        // Draws from FFornecedores, so Parceiros must have run before Itens.
        Grava(fpd.Inteiro(i).Inteiro(i).Inteiro(FSorteio.Um(FFornecedores).Id).Texto(barras));
        FItens.push_back(item);
    }
    // The last active items of the catalogue sell only over the counter: a retailer's stock that no
    // invoice with item lines ever names.
    const int balcao = 3 + FOpcoes.Tamanho / 100;
    // Walks backwards from the last item, taking active items without substitution until balcao of
    // them are found; 3 + Tamanho / 100 gives 5 for Tamanho 200. FItensBalcao holds pointers into
    // FItens, so FItens must not grow after this.
    for (auto item = FItens.rbegin(); item != FItens.rend() && static_cast<int>(FItensBalcao.size()) < balcao; ++item)
        if (item->Ativo && !item->Substituicao) {
            item->SoBalcao = true;
            FItensBalcao.push_back(&*item);
        }
    // ComIpi goes to every fourth id that is neither substitution nor counter-only. Invoices draw
    // from FItensAtivos and entries from FItensCompra, which include inactive items. Coupons draw
    // from FItensVarejo, the only list that holds counter items.
    for (auto& item : FItens) {
        item.ComIpi = !item.Substituicao && !item.SoBalcao && item.Id % 4 == 0;
        if (item.Ativo && !item.SoBalcao)
            FItensAtivos.push_back(&item);
        if (!item.SoBalcao)
            FItensCompra.push_back(&item);
        if (item.Ativo)
            FItensVarejo.push_back(&item);
    }
}

// Takes the next entity id and writes the entity row with the name cut to 40 characters, the
// nickname to 30, and an e-mail built from the id. The document row uses that id as both its key
// and its fk. A type 1 address goes in the given city; when outroEndereco is set, a type 2 address
// goes in any sample city, the foreign one included.
TParticipante TGerador::Entidade(const char* classe, const std::string& nome, const std::string& apelido, std::string documento,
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

} // namespace exemplo
