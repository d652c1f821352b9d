// The documents of the sample month: exit invoices, point-of-sale sales and entries.
#include "GeradorInterno.h"

#include <algorithm>

namespace exemplo {

namespace {
// The PIS/COFINS situation of a line, fixed by what it is (nothing drawn, so the rest of the month
// stays as it was): exits are taxed revenue (01) but for bonuses (49), goods whose tax the supplier
// already paid (04), goods at rate zero (06) and a few exempt items (07); entries give credit (50)
// but for returns (98) and goods bought under tax substitution (70).
struct TPisCofins {
    // Code written to both the PIS and the COFINS situation columns.
    const char* Cst;
    // Only when true do callers compute a base and values; otherwise base and tax are zero.
    bool ComValor;
};
// The first matching test wins. A bonus line of a substitution item gets "49", not "04", and a
// returned substitution item gets "98". Exit items with id % 29 == 7 (7, 36, 65, ...) fall to "07"
// only when no earlier test matched.
TPisCofins PisCofins(const TLinha& l, bool entrada)
{
    if (entrada) {
        if (l.Natureza == nat1202 || l.Natureza == nat2202) return {"98", false};
        if (l.Item->Substituicao) return {"70", false};
        return {"50", true};
    }
    if (l.Natureza == nat5910 || l.Natureza == nat6910) return {"49", false};
    if (l.Item->Substituicao) return {"04", false};
    if (l.Item->AliquotaIcms == 0) return {"06", false};
    if (l.Item->Id % 29 == 7) return {"07", false};
    return {"01", true};
}
} // namespace

// Item lines of a document: ICMS at the item's rate, or tax substitution for ST goods.
std::vector<TLinha> TGerador::Linhas(bool entrada, bool dentroDoEstado, const std::vector<const TItem*>& itens)
{
    // Builds FOpcoes.ItensPorDocumento lines from the given list, drawing item, quantity and a
    // Chance for the discount each time. Entries use 60% of the price: Preco 1000 with quantity 3
    // gives unit 600 and total 1800.
    std::vector<TLinha> linhas;
    for (int n = 0; n < FOpcoes.ItensPorDocumento; ++n) {
        TLinha l;
        l.Item = FSorteio.Um(itens);
        l.Quantidade = FSorteio.Entre(1, 24);
        l.Preco = entrada ? l.Item->Preco * 6 / 10 : l.Item->Preco;
        l.Total = l.Quantidade * l.Preco;
        l.Desconto = FSorteio.Chance(100) ? Aplica(l.Total, 500) : 0;
        if (l.Item->Substituicao) {
            // Goods under tax substitution: the supplier retains the ST, so an exit (CST 060) carries
            // no ST values; the messy sample still writes the ST base on them.
            l.Cst = "060";
            // The ST base is written only on entries or in the messy sample. ST is computed only
            // on entries, as ICMS at 1800 on the ST base minus ICMS at 1800 on the total, floored
            // at zero.
            if (entrada || FOpcoes.ComErros)
                l.BaseSt = Aplica(l.Total, 14000);
            l.St = entrada ? std::max<int64_t>(0, Aplica(l.BaseSt, 1800) - Aplica(l.Total, 1800)) : 0;
        } else if (l.Item->AliquotaIcms == 0 && !FOpcoes.ComErros) {
            l.Cst = "040"; // exempt: no base, no ICMS
        } else {
            l.BaseIcms = l.Total;
            // Interstate lines cap the rate at 1200: an item at 1800 is charged 1200, while one at
            // 700 stays at 700.
            l.Icms = Aplica(l.Total, dentroDoEstado ? l.Item->AliquotaIcms : std::min<int64_t>(l.Item->AliquotaIcms, 1200));
        }
        // Every line of a document shares the CFOP's first digit (same state or not).
        if (entrada) {
            // The first CFOP digit follows direction and state: 1 or 2 for entries, 5 or 6 for
            // exits. Substitution items get their own codes.
            l.Natureza = l.Item->Substituicao ? (dentroDoEstado ? nat1403 : nat2403) : (dentroDoEstado ? nat1102 : nat2102);
        } else {
            l.Natureza = l.Item->Substituicao ? (dentroDoEstado ? nat5405 : nat6404) : (dentroDoEstado ? nat5102 : nat6102);
        }
        l.Cfop = FCfops[l.Natureza];
        linhas.push_back(std::move(l));
    }
    return linhas;
}

// Saidas calls this only for model 55 invoices to company clients. The Chance(400) draw happens
// only for substitution lines already on nat5405, so how many draws are made depends on the lines.
// Converted lines get own ICMS at 1800 and ST equal to ICMS on the ST base minus that ICMS, under
// nat5403.
void TGerador::CobraSubstituicaoEIpi(std::vector<TLinha>& linhas)
{
    for (TLinha& l : linhas) {
        if (l.Item->Substituicao && l.Natureza == nat5405 && FSorteio.Chance(400)) {
            // Sold to a retailer of the state as substitute: own ICMS plus the ST of the next sales.
            l.Cst = "010";
            l.BaseIcms = l.Total;
            l.Icms = Aplica(l.Total, 1800);
            l.BaseSt = Aplica(l.Total, 14000);
            l.St = Aplica(l.BaseSt, 1800) - l.Icms;
            l.Natureza = nat5403;
            l.Cfop = FCfops[l.Natureza];
        }
        // IPI at 1000 on the line total for items that Itens marked ComIpi.
        if (l.Item->ComIpi) {
            l.AliquotaIpi = 1000;
            l.Ipi = Aplica(l.Total, l.AliquotaIpi);
        }
    }
}

// Appends a copy of the first line without substitution under the bonus CFOP, with the same values
// and CST, so PisCofins later gives it "49". If every line is under substitution, nothing is
// added. Nothing is drawn here.
void TGerador::Bonificacao(std::vector<TLinha>& linhas, bool dentroDoEstado) const
{
    const auto venda = std::ranges::find_if(linhas, [](const TLinha& l) { return !l.Item->Substituicao; });
    if (venda == linhas.end())
        return;
    TLinha brinde = *venda;
    brinde.Natureza = dentroDoEstado ? nat5910 : nat6910;
    brinde.Cfop = FCfops[brinde.Natureza];
    linhas.push_back(std::move(brinde));
}

// Builds the insert for an answer table. chave names that table's fk to its document, and
// GravaRetorno and the voided-number loop must supply the 13 values in this column order.
std::unique_ptr<TInsercao> TGerador::PreparaRetorno(const char* tabela, const char* prefixo, const char* chave)
{
    return std::make_unique<TInsercao>(FBanco, SqlInsert(tabela, prefixo,
        {"id", chave, "ped_numero", "data_autorizacao", "recibo_codstatus", "cancela_codstatus",
         "cancela_protocolo", "nf_modelo", "nf_serie", "nf_numero", "chaveacesso", "inut_id", "inut_data"}));
}

// The header total is merchandise minus discount plus ST plus IPI. The order time is 600 seconds
// before issue, clamped at midnight, so Segundos 300 gives 0. comTextoAdicional must match the
// flag given to PreparaSaidas, because it adds one column. Each header draws one Chance.
void TGerador::GravaSaida(TInsercao& cabecalho, TInsercao& itens, const TSaida& s, bool comTextoAdicional)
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
        const TPisCofins pc = PisCofins(l, false);
        // The PIS/COFINS base is the line net of its discount, and only when PisCofins says
        // ComValor. Rates are 65/300 under FOpcoes.Cumulativa and 165/760 otherwise.
        const int64_t base = pc.ComValor ? l.Total - l.Desconto : 0;
        const int aliquotaPis = FOpcoes.Cumulativa ? 65 : 165, aliquotaCofins = FOpcoes.Cumulativa ? 300 : 760;
        const int64_t pis = Aplica(base, aliquotaPis), cofins = Aplica(base, aliquotaCofins);
        // FUltimoItemSaida is one counter shared by every exit item table, the bin included, so
        // item ids never repeat across them. The last value is the document id, because
        // PreparaSaidas appends the fk column at the end.
        itens.Inteiro(++FUltimoItemSaida).Inteiro(l.Item->Id).Inteiro(++ordem).Texto(l.Item->Nome.substr(0, 40))
            .Texto(l.Item->Ncm).Moeda(Currency(static_cast<int>(l.Quantidade))).Texto(l.Item->Sigla)
            .Moeda(Centavos(l.Total)).Moeda(Centavos(l.Desconto)).Texto("0")
            .Texto(l.Cst).Inteiro(l.Natureza).Texto(l.Cfop)
            .Moeda(Centavos(l.BaseIcms)).Moeda(Centavos(l.BaseIcms ? l.Item->AliquotaIcms : 0)).Moeda(Centavos(l.Icms))
            .Moeda(Centavos(0)).Moeda(Centavos(l.BaseSt)).Moeda(Centavos(l.BaseSt ? 1800 : 0)).Moeda(Centavos(l.St))
            .Texto("0").Texto(l.Ipi ? "50" : "53").Moeda(Centavos(l.Ipi ? l.Total : 0)).Moeda(Centavos(l.AliquotaIpi))
            .Moeda(Centavos(l.Ipi)).Texto(pc.Cst).Moeda(Centavos(base)).Moeda(Centavos(pc.ComValor ? aliquotaPis : 0)).Moeda(Centavos(0))
            .Moeda(Centavos(pis)).Moeda(Centavos(pis)).Moeda(Centavos(0))
            .Texto(pc.Cst).Moeda(Centavos(base)).Moeda(Centavos(pc.ComValor ? aliquotaCofins : 0)).Moeda(Centavos(0))
            .Moeda(Centavos(cofins)).Moeda(Centavos(cofins)).Moeda(Centavos(0)).Inteiro(s.Id);
        Grava(itens);
    }
    // Counts the lines of documents sent to the bin as well, while NotasSaida and CuponsPdv count
    // only those in the main store.
    FResumo.LinhasItens += static_cast<int64_t>(s.Itens.size());
}

// The first documents of a month cover every kind of answer, so even a small sample has them all.
TGerador::TResposta TGerador::SorteiaResposta(int documento)
{
    static const char* const denegacoes[] = {"110", "301", "205", "302"};
    static const int16_t fixas[] = {0, 11, 5, 21, 24, 31};
    // Documents 1 to 5 take fixed values: 11 is cancelled but kept, 5 is cancelled and sent to the
    // bin, 21 is denied with "301", 24 is denied with "110", and 31 gets receipt "0". Document 0
    // and those after 5 draw from 1 to 1000.
    const auto r = documento > 0 && documento < 6 ? fixas[documento] : FSorteio.Entre(1, 1000);
    TResposta resposta;
    // Values up to 20 are cancellations, and those up to 10 also go to the bin. Values 21 to 30
    // pick a denial code by r % 4, 31 to 35 set receipt "0", and higher values leave TResposta as
    // constructed.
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

// Writes five additional texts, the fifth a 300-character one, then 2 × Tamanho invoices, then the
// voided numbers. Answer ids continue in FUltimoRetorno.
void TGerador::Saidas()
{
    std::unique_ptr<TInsercao> nfs, nfsi, lixo, lixoItens;
    // The main store has the additional-text column; the bin does not.
    PreparaSaidas("emp_nfs", "emp_nfsi", "nfs_", "nfsi_", true, nfs, nfsi);
    PreparaSaidas("emp_nfslx", "emp_nfslxi", "nfs_", "nfsi_", false, lixo, lixoItens);
    auto retorno = PreparaRetorno("emp_nfs_retorno", "nfsr_", "fknfs_id");
    TInsercao texto(FBanco, SqlInsert("emp_nfs_inf_adicionais", "infadic_", {"id", "infcompl"}));
    const std::string longo(300, 'X');
    const char* textos[] = {"DOCUMENTO EMITIDO POR ME OU EPP OPTANTE PELO SIMPLES NACIONAL",
                            "PEDIDO DO CLIENTE CONFORME ORDEM DE COMPRA",
                            "ICMS RECOLHIDO ANTERIORMENTE POR SUBSTITUICAO TRIBUTARIA",
                            "ENTREGA NO ENDERECO DE COBRANCA",
                            ""};
    for (int i = 0; i < 5; ++i)
        Grava(texto.Inteiro(i + 1).Texto(i == 4 ? "OBSERVACOES GERAIS: " + longo : std::string(textos[i])));
    TInsercao recebimento(FBanco, SqlInsert("emp_recebimento", "erec_", {"id", "fkdoc_id", "data"}));
    TInsercao titulo(FBanco, SqlInsert("fin_titar", "tar_", {"id", "fkrec_id", "fkpor_id", "fkdoc_id", "titvlro",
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
        // Invoice i == 7 always gets "ENTRADA" as its purpose. Such invoices never raise
        // receivable titles.
        if (i == 7 || FSorteio.Chance(10)) s.Finalidade = "ENTRADA";
        // The messy sample's first NFC-e goes out with an interstate CFOP.
        const bool dentroDoEstado = cliente.Uf == 35 && !(FOpcoes.ComErros && i == 6);
        s.Itens = Linhas(false, dentroDoEstado, FItensAtivos);
        // One invoice in fifty, the eleventh of even a small month, also carries a bonus: the same tax code
        // and rate under two CFOPs, two totals by tax code. Nothing is drawn for it, so the rest of the
        // month stays as it was.
        if (i % 50 == 10)
            Bonificacao(s.Itens, dentroDoEstado);
        // Invoice 8 always points at text 5, the long one; invoice 9 draws a text from 1 to 5.
        if (i == 8 || i == 9 || FSorteio.Chance(100)) s.TextoAdicional = i == 8 ? 5 : static_cast<int>(FSorteio.Entre(1, 5));
        const TResposta resposta = SorteiaResposta(i);
        // An NFC-e is a sale to a consumer of the state; the messy sample also issues it to others.
        const bool consumidor = i == 6 || FSorteio.Chance(10);
        // Invoice 6 is always a consumer sale. It becomes model 65 when the sample is messy or the
        // client is in UF 35, so in the messy sample it is an NFC-e with the interstate lines set
        // just above.
        const char* modelo = consumidor && (FOpcoes.ComErros || cliente.Uf == 35) ? "65" : "55";
        // Runs after Bonificacao, so a bonus copy of a ComIpi item also receives IPI here.
        if (std::string(modelo) == "55" && pessoaJuridica)
            CobraSubstituicaoEIpi(s.Itens);
        const int numero = 1000 + s.Id;
        const std::string chave = Chave(35, FEmpresa.Documento, modelo, numero, s.Dia);
        if (resposta.NaLixeira) {
            GravaSaida(*lixo, *lixoItens, s, false);
        } else {
            GravaSaida(*nfs, *nfsi, s, true);
            ++FResumo.NotasSaida;
        }
        // Every invoice gets an answer row, whether it went to the main store or the bin.
        GravaRetorno(*retorno, FUltimoRetorno, s.Id, s.Pedido, s.Dia, s.Segundos, resposta, modelo, numero, chave);
        FSaidasAutorizadas.push_back(s.Id);
        // Card sales raise receivable titles held by the acquirer (model 65 sales always do).
        const bool autorizada = !resposta.NaLixeira && std::string(resposta.Recibo) == "100" && !resposta.Cancelamento;
        // Model 65 sales that pass the other tests always raise a title. Other models raise one on
        // Chance(350), which is drawn only when the earlier tests pass.
        if (autorizada && s.Finalidade != "ENTRADA" && (std::string(modelo) == "65" || FSorteio.Chance(350))) {
            const TTotais t = Soma(s.Itens);
            Grava(recebimento.Inteiro(s.Id).Inteiro(s.Id).Data(s.Dia, s.Segundos));
            // The holder is the wallet on Chance(100), then the card administrator on Chance(50),
            // and otherwise an acquirer.
            const int portador = FSorteio.Chance(100) ? FCarteira.Id
                               : FSorteio.Chance(50)  ? FAdmCartoes.Id
                                                      : FSorteio.Um(FAdquirentes).Id;
            // The title and the receipt share the sale's id. The amount equals the invoice header
            // total, and the due date is 30 days after issue.
            Grava(titulo.Inteiro(s.Id).Inteiro(s.Id).Inteiro(portador)
                      .Inteiro(especiesCartao[FSorteio.Entre(0, 6)]).Moeda(Centavos(t.Mercadoria - t.Desconto + t.St + t.Ipi))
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
        s.Itens = Linhas(false, true, FItensAtivos);
        // Only the first line is kept, but Linhas has already made the draws for every line.
        s.Itens.resize(1);
        GravaSaida(*lixo, *lixoItens, s, false);
        Grava(retorno->Inteiro(++FUltimoRetorno).Nulo().Inteiro(s.Pedido).Nulo().Texto("102").Nulo().Nulo().Texto("55")
                  .Texto("1").Texto(std::to_string(1000 + s.Id)).Nulo()
                  .Texto("ID35" + AnoMes(FInicio).substr(0, 2) + FEmpresa.Documento + "55001" + Digitos(1000 + s.Id, 9))
                  .Data(s.Dia, 3600 * 17));
    }
}

// Writes Tamanho coupons, sent to the main store or the bin. The customer is the consumer on
// Chance(800), otherwise a personal client. Coupons are always in-state, model 65, numbered by
// their own id, and draw from FItensVarejo. ultimoRetorno starts at 0, so this answer table has
// its own id sequence.
void TGerador::Cupons()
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
        s.Itens = Linhas(false, true, FItensVarejo);
        const TResposta resposta = SorteiaResposta(i);
        const std::string chave = Chave(35, FEmpresa.Documento, "65", s.Id, s.Dia);
        if (resposta.NaLixeira) {
            GravaSaida(*lixo, *lixoItens, s, false);
        } else {
            GravaSaida(*pdv, *pdvi, s, false);
            ++FResumo.CuponsPdv;
        }
        GravaRetorno(*retorno, ultimoRetorno, s.Id, s.Pedido, s.Dia, s.Segundos, resposta, "65", s.Id, chave);
    }
}

// Writes Tamanho entries with ids 1 upwards. Item ids restart at 1 for each call through the local
// ultimoItem.
void TGerador::Entradas()
{
    TInsercao nfe(FBanco, SqlInsert("emp_entrada", "nfe_",
        {"id", "fkemitente_id", "fkloja_id", "emissor_documento", "lkentd_cpfcnpj", "modelonf", "situacao_nfe_sped",
         "serienf", "subserienf", "nf", "nf_chaveacesso", "dtemissao", "dtmovimento", "vlrnf", "ind_pgto", "vl_abat_nt",
         "frete_indicador", "fretevlrnf", "vlrdoseguro", "icmssubbasenf", "icmssubvlrnf", "ipivlr", "lkbalanco_id",
         "msg_nf01", "vinculo_nfs_id", "cod_doc_imp_sped", "vlr_pis_sped", "vlr_cof_sped", "num_acdraw_sped",
         "statusope"}));
    TInsercao nfei(FBanco, SqlInsert("emp_entradai", "nfei_",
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
        // Entry 2 is always an import and entry 3 a return. The others draw from 1 to 1000: up to
        // 10 is an import, 11 to 20 a return, and the rest a purchase from a supplier.
        const auto tipo = i == 1 ? 1 : i == 2 ? 11 : FSorteio.Entre(1, 1000);
        const bool importacao = tipo <= 10, devolucao = tipo > 10 && tipo <= 20;
        const TParticipante& emitente = importacao ? FSorteio.Um(FEstrangeiros)
                                      : devolucao  ? FSorteio.Um(FClientesPJ)
                                                   : FSorteio.Um(FFornecedores);
        const bool dentroDoEstado = emitente.Uf == 35;
        auto linhas = Linhas(true, dentroDoEstado, FItensCompra);
        for (auto& l : linhas) {
            // Imports use nat3102 and drop ICMS, but keep any ST values that Linhas set.
            if (importacao) { l.Natureza = nat3102; l.Icms = 0; l.BaseIcms = 0; }
            if (devolucao) l.Natureza = dentroDoEstado ? nat1202 : nat2202;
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
        // Emission is 0 to 3 days before the movement date.
        const TDate emissao = movimento + static_cast<int>(-FSorteio.Entre(0, 3));
        const int numero = 10000 + id;
        // Imports build the key with UF 35 and the company's document; other entries use the
        // emitter's UF and document.
        const std::string chave = Chave(importacao ? 35 : emitente.Uf, importacao ? FEmpresa.Documento : emitente.Documento,
                                        "55", numero, emissao);
        std::string mensagem;
        // The order-number message is written on entry 5 or on Chance(200), and its Entre is drawn
        // only then. Ids with id % 37 == 3 (3, 40, 77, ...) replace it with the long text.
        if (i == 4 || FSorteio.Chance(200))
            mensagem = "PEDIDO " + std::to_string(FSorteio.Entre(1000, 9999)) + " - MERCADORIA CONFERIDA NO RECEBIMENTO";
        if (id % 37 == 3)
            mensagem = "INFORMACOES COMPLEMENTARES DE INTERESSE DO CONTRIBUINTE: " + std::string(260, 'Z') + " FIM";
        // The sixth entry always travels with freight by the sender, for the transport documents.
        const bool comFrete = FSorteio.Chance(200);
        // comFrete is drawn for every entry. When it fails, entry 6 still carries 5000. The header
        // writes "0" as the freight indicator when there is freight and "9" otherwise.
        const int64_t frete = comFrete ? FSorteio.Entre(1000, 20000) : i == 5 ? 5000 : 0;
        // The note total adds the freight to merchandise minus discount plus ST and IPI.
        nfe.Inteiro(id).Inteiro(emitente.Id).Inteiro(IdEmpresa).Texto(importacao ? "P" : "T").Texto(emitente.Documento)
            .Texto("55").Texto("00").Texto("1").Texto("").Texto(std::to_string(numero)).Texto(chave)
            .Data(emissao, 36000).Data(movimento, static_cast<int>(FSorteio.Entre(8 * 3600, 18 * 3600)))
            .Moeda(Centavos(t.Mercadoria - t.Desconto + t.St + t.Ipi + frete)).Texto(FSorteio.Chance(500) ? "0" : "1")
            .Moeda(Centavos(0)).Texto(frete ? "0" : "9").Moeda(Centavos(frete)).Moeda(Centavos(0))
            .Moeda(Centavos(t.BaseSt)).Moeda(Centavos(t.St)).Moeda(Centavos(t.Ipi));
        if (i == 3 || FSorteio.Chance(20)) nfe.Inteiro(1); else nfe.Nulo();
        nfe.Texto(mensagem);
        // A return links to one of the exit ids recorded by Saidas, so it gets a link only if
        // Saidas ran first.
        if (devolucao && !FSaidasAutorizadas.empty()) nfe.Inteiro(FSorteio.Um(FSaidasAutorizadas)); else nfe.Nulo();
        // Only imports carry the import indicator and the PIS/COFINS import values, computed from
        // the merchandise total at 210 and 965.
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
            // The invoice's freight goes on its first line, so the totals by tax code add up to it.
            const int64_t freteLinha = ordem == 0 ? frete : 0;
            const char* cst = l.Cst;
            const TPisCofins pc = PisCofins(l, true);
            const int64_t base = pc.ComValor ? liquido : 0;
            // Entry rates are fixed at 165/760, whatever FOpcoes.Cumulativa says.
            const int64_t aliqPis = pc.ComValor ? 165 : 0, aliqCofins = pc.ComValor ? 760 : 0;
            nfei.Inteiro(++ultimoItem).Inteiro(id).Inteiro(l.Item->Id).Inteiro(++ordem).Texto(l.Item->Nome.substr(0, 40))
                .Texto(l.Item->Sigla).Texto(fisica).Texto(conversao).Inteiro(l.Natureza).Texto(l.Cfop)
                .Moeda(Currency(static_cast<int>(l.Quantidade))).Moeda(Centavos(l.Preco)).Moeda(Centavos(l.Total))
                .Moeda(Centavos(l.Desconto)).Moeda(Centavos(0)).Moeda(Centavos(0)).Moeda(Centavos(freteLinha)).Texto("0")
                .Texto(cst).Texto(cst).Moeda(Centavos(l.BaseIcms))
                .Moeda(Centavos(l.BaseIcms ? l.Item->AliquotaIcms : 0)).Moeda(Centavos(l.Icms)).Moeda(Centavos(0))
                .Moeda(Centavos(l.BaseSt)).Moeda(Centavos(l.BaseSt ? 1800 : 0)).Moeda(Centavos(l.St)).Texto("0")
                .Texto(l.Ipi ? "00" : "49").Moeda(Centavos(l.Ipi ? l.Total : 0)).Moeda(Centavos(l.AliquotaIpi))
                .Moeda(Centavos(l.Ipi)).Texto(pc.Cst).Moeda(Centavos(base)).Moeda(Centavos(aliqPis)).Moeda(Centavos(0))
                .Moeda(Centavos(Aplica(base, aliqPis))).Moeda(Centavos(Aplica(base, aliqPis))).Moeda(Centavos(0))
                .Texto(pc.Cst).Moeda(Centavos(base)).Moeda(Centavos(aliqCofins)).Moeda(Centavos(0))
                .Moeda(Centavos(Aplica(base, aliqCofins))).Moeda(Centavos(Aplica(base, aliqCofins))).Moeda(Centavos(0))
                .Moeda(Centavos(l.Preco)).Moeda(Centavos(l.Preco)).Moeda(Centavos(l.Preco));
            Grava(nfei);
        }
        FResumo.LinhasItens += static_cast<int64_t>(linhas.size());
        ++FResumo.NotasEntrada;
        // Only ordinary purchases are recorded. Their total excludes the freight, which is kept
        // separately as the indicator '0' or '9'.
        if (!importacao && !devolucao)
            FEntradas.push_back({id, emitente.Id, emitente.Cidade, Sigla(emitente.Uf), chave,
                                 t.Mercadoria - t.Desconto + t.St + t.Ipi, frete ? '0' : '9'});
    }
}

// Searches the sample states in order; an id not among them gives "SP".
std::string TGerador::Sigla(int uf)
{
    for (const auto& u : UfsExemplo())
        if (u.Id == uf)
            return u.Sigla;
    return "SP";
}

// Both SQL texts are patched in place by finding ") values (", whose length is 10. Adding "?, "
// right after "values (" adds one placeholder to match the extra column appended to the column
// list. The item fk is named from the item prefix plus nfs_id or pdv_id, chosen by whether the
// header prefix is "nfs_".
void TGerador::PreparaSaidas(const char* tabela, const char* tabelaItens, const char* prefixo, const char* prefixoItens,
                             bool comTextoAdicional, std::unique_ptr<TInsercao>& cabecalho, std::unique_ptr<TInsercao>& itens)
{
    std::string sql = SqlInsert(tabela, prefixo,
                             {"id", "fkcliente_id", "fkloja_id", "ped_numero", "ped_dtemissao", "nf_dtemissao", "nf_tipo",
                              "finalidade", "nf_finalidade", "tipo_finalidade", "situacao_nfe_sped", "ind_pgto",
                              "vl_abat_nt", "lktrs_frete", "frete_vlr_nf", "vlr_seguro", "vlr_outrasdesp_nf",
                              "icms_sub_vlr", "ipi_vlr", "vlr_total_nf", "vlr_desconto_nf", "lkbalanco_id",
                              "msg_nf01", "statusope"});
    if (comTextoAdicional)
        sql.replace(sql.find(") values ("), 10, ", " + std::string(prefixo) + "lk_infadic) values (?, ");
    cabecalho = std::make_unique<TInsercao>(FBanco, sql);
    const std::string chave = std::string(prefixoItens) + (std::string(prefixo) == "nfs_" ? "nfs_id" : "pdv_id");
    std::string sqlItens = SqlInsert(tabelaItens, prefixoItens,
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

// ultimoId is passed by reference, so each answer table keeps its own counter. The answer is timed
// 60 seconds after issue. Only cancellations get a status and a drawn protocol, "1" plus 14
// digits; the last two columns are always null here.
void TGerador::GravaRetorno(TInsercao& retorno, int& ultimoId, std::optional<int> documento, int pedido, TDate dia, int segundos,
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

} // namespace exemplo
