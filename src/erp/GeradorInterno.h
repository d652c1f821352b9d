#pragma once
// Internals of the sample generator shared by its source files: the generator object, the rows it
// builds and the helpers that turn cents and rates into column values.
#include "BancoEscrita.h"
#include "DocumentosFiscais.h"
#include "EsquemaErp.h"
#include "GeradorExemplo.h"
#include "SorteioExemplo.h"
#include "TabelasExemplo.h"
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace exemplo {

// Rows per transaction: large enough to make commits rare, small enough to bound the undo log.
constexpr int64_t LinhasPorConfirmacao = 20000;
constexpr int IdEmpresa = 1;
constexpr int IdCidadeEmpresa = 3550308;
constexpr int IdPaisBrasil = 105;
// Natures of operation (nat_id) used by the documents.
enum Natureza {
    nat1102 = 1, nat2102, nat3102, nat1403, nat1202, nat1353, nat5102, nat6102, nat5405, nat2403, nat6404, nat2202,
    nat5403, nat5910, nat6910
};

inline Currency Centavos(int64_t centavos)
{
    return Currency::FromRaw(centavos * 100);
}

// centavos * taxa, the rate in hundredths of a percent (18% = 1800), rounded to the cent.
inline int64_t Aplica(int64_t centavos, int64_t taxa)
{
    return (centavos * taxa + 5000) / 10000;
}

inline std::string SqlInsert(std::string_view tabela, std::string_view prefixo, std::initializer_list<std::string_view> colunas)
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
    bool SoBalcao = false; // sold only at the point of sale, never bought in the month: only NFC-e move it
    bool ComIpi = false;   // an imported good: the company, an importer, charges IPI when it sells it on an NF-e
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
    const char* Cst = "000";
};

struct TTotais {
    int64_t Mercadoria = 0, Desconto = 0, BaseSt = 0, St = 0, Ipi = 0;
};

inline TTotais Soma(const std::vector<TLinha>& linhas)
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
    char IndicadorFrete; // '0' freight by the sender, '9' none
};

class TGerador {
public:
    explicit TGerador(const TOpcoesExemplo& opcoes)
        : FOpcoes(opcoes), FSorteio(opcoes.Semente), FBanco(TBancoEscrita::Cria(opcoes.Arquivo, opcoes.Conjunto, opcoes.Dialeto))
        , FInicio(TDate::Encode(opcoes.Ano, opcoes.Mes, 1)), FDias(DaysInMonth(opcoes.Ano, opcoes.Mes))
    {
    }

    TResumoExemplo Gera()
    {
        CriaEsquemaErp(FBanco, FOpcoes.VarianteTipos);
        Localidades();
        Tabelas();
        Empresa();
        Parceiros();
        Itens();
        Saidas();
        Cupons();
        Entradas();
        Conhecimentos();
        Estoques();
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
    static std::string AnoMes(TDate dia)
    {
        int ano, mes, d;
        dia.Decode(ano, mes, d);
        return Digitos(ano % 100, 2) + Digitos(mes, 2);
    }

    // An access key carries the year and month of the document's issue.
    std::string Chave(int uf, const std::string& cnpj, const char* modelo, int64_t numero, TDate emissao)
    {
        const std::string emitente = cnpj.size() == 14 ? cnpj : std::string(14, '0');
        return CompletaChaveAcesso(Digitos(uf, 2) + AnoMes(emissao) + emitente + modelo + "001" + Digitos(numero, 9) + "1" +
                                   Digitos(FSorteio.Entre(10000000, 99999999), 8));
    }

    void Localidades();
    void Tabelas();

    // An entity with its document row and main address (and sometimes a second address).
    TParticipante Entidade(const char* classe, const std::string& nome, const std::string& apelido, std::string documento,
                           const std::string& ie, const TCidadeExemplo& cidade, bool outroEndereco);
    void Endereco(int entidade, int tipo, const TCidadeExemplo& cidade);

    std::string Cnpj(int id) const { return CompletaCnpj(Digitos(20000000 + id, 8) + "0001"); }
    std::string Cpf(int id) const { return CompletaCpf(Digitos(300000000 + id * 7, 9)); }
    std::string InscricaoSP(int id) const { return CompletaInscricaoSP(Digitos(11000000 + id, 8) + "11"); }

    const TCidadeExemplo& CidadeNacional(bool soSaoPaulo);
    std::string NomeEmpresa();
    void PrepararCadastros();
    void Empresa();
    void Parceiros();
    void Itens();

    // Item lines of a document: ICMS at the item's rate, or tax substitution for ST goods.
    std::vector<TLinha> Linhas(bool entrada, bool dentroDoEstado, const std::vector<const TItem*>& itens);
    // A sale's bonus: its first line outside tax substitution again, under the bonus CFOP (same tax code
    // and rate, another CFOP).
    void Bonificacao(std::vector<TLinha>& linhas, bool dentroDoEstado) const;

    void PreparaSaidas(const char* tabela, const char* tabelaItens, const char* prefixo, const char* prefixoItens,
                       bool comTextoAdicional, std::unique_ptr<TInsercao>& cabecalho, std::unique_ptr<TInsercao>& itens);
    std::unique_ptr<TInsercao> PreparaRetorno(const char* tabela, const char* prefixo, const char* chave);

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

    // An NF-e to a company: the company retains the ST of ST goods as substitute on part of the lines
    // and charges IPI on its imported goods.
    void CobraSubstituicaoEIpi(std::vector<TLinha>& linhas);
    void GravaSaida(TInsercao& cabecalho, TInsercao& itens, const TSaida& s, bool comTextoAdicional);

    struct TResposta {
        const char* Recibo = "100";
        const char* Cancelamento = nullptr;
        bool NaLixeira = false; // cancelled documents the ERP moved to its second store
    };

    // The first documents of a month cover every kind of answer, so even a small sample has them all.
    TResposta SorteiaResposta(int documento);

    void GravaRetorno(TInsercao& retorno, int& ultimoId, std::optional<int> documento, int pedido, TDate dia, int segundos,
                      const TResposta& resposta, const char* modelo, int numero, const std::string& chave);
    void Saidas();
    void Cupons();
    void Entradas();
    static std::string Sigla(int uf);
    // CT-e of the month's purchases (GeradorMovimentos.cpp).
    void Conhecimentos();
    // Stock of the items as the ERP records it after the month's movements.
    void Estoques();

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
    std::string FCfops[nat6910 + 1];
    TParticipante FEmpresa, FConsumidor, FCarteira, FAdmCartoes;
    std::vector<TParticipante> FFornecedores, FEstrangeiros, FClientesPJ, FClientesPF, FTransportadoras, FAdquirentes;
    std::vector<TItem> FItens;
    std::vector<const TItem*> FItensAtivos;  // sold on invoices and coupons
    std::vector<const TItem*> FItensCompra;  // bought in the month
    std::vector<const TItem*> FItensBalcao;  // sold only at the point of sale
    std::vector<const TItem*> FItensVarejo;  // sold at the point of sale: the active ones and the counter's
    std::vector<int> FSaidasAutorizadas;
    std::vector<TEntradaGerada> FEntradas;
};

} // namespace exemplo
