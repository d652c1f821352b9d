/*
 * Runs a query's SQL on the shared connection in one of three ways. Open fetches every row into
 * FTabela. OpenSequencial hands the cursor to a TLeituraAntecipada thread and takes the next batch
 * each time Next passes the end of the current one. OpenEmArquivo reads sequentially while copying
 * each row into an anonymous temporary file, then reads the rows back from it one at a time. All
 * three get the statement through Comando, bind markers through DefineParametros and pad
 * fixed-width text after each fill. TCampo reads the current row through FLinha.
 */
#include "Consulta.h"

#include <stdexcept>

#include "ErroFirebird.h"
#include "Plataforma.h"

namespace {

// Counts characters by skipping UTF-8 continuation bytes (10xxxxxx): "DEPÓSITO" is 9 bytes and 8
// characters.
size_t CaracteresUtf8(std::string_view texto)
{
    size_t total = 0;
    for (unsigned char c : texto)
        total += (c & 0xC0) != 0x80;
    return total;
}

} // namespace

void TParametro::GravaEm(TMensagemFb& mensagem, unsigned posicao) const
{
    switch (FTipo) {
    case Tipo::Nulo: mensagem.DefineNulo(posicao); break;
    // A date is kept in FValor as its serial number and narrowed back to 32 bits here.
    case Tipo::Data: mensagem.DefineData(posicao, TDate::FromSerial(static_cast<int32_t>(FValor))); break;
    case Tipo::Inteiro: mensagem.DefineInteiro(posicao, FValor); break;
    }
}

TConsulta::TConsulta(TConexao& conexao, std::string nome, std::string sql, std::vector<TLarguraFixa> larguras)
    : FConexao(conexao), FNome(std::move(nome)), FSQL(std::move(sql)), FSQLOriginal(FSQL), FLarguras(std::move(larguras))
{
}

TConsulta::~TConsulta()
{
    EncerraCursor();
}

void TConsulta::EncerraCursor()
{
    // The reader thread uses the cursor: it stops before the cursor goes.
    if (FAntecipada) {
        FAntecipada->Para();
        FConexao.RetiraLeitura(*FAntecipada);
        FAntecipada.reset();
    }
    // The cursor goes only once no reader thread can still use it.
    FCursor.reset();
}

void TConsulta::Close()
{
    EncerraCursor();
    // Every state is reset, so a later Open, OpenSequencial or OpenEmArquivo runs the statement
    // again.
    FArquivo.reset();
    FTotal = 0;
    FSequencial = false;
    FPrimeiroLote = false;
    FLidas = 0;
    FTabela.Limpa();
    FAtiva = false;
    FLinha = 0;
}

void TConsulta::FalhaNaConsulta(const std::string& mensagem) const
{
    throw EErroBanco(FConexao.SemSenha("Erro na consulta " + FNome + ": " + mensagem));
}

void TConsulta::FalhaNoBanco(const fb::FbException& erro) const
{
    throw FConexao.SemSenha(TraduzErroFb(erro, FConexao.Params.Database()).NoContexto("Erro na consulta " + FNome));
}

TComandoPreparado& TConsulta::Comando()
{
    // Connection failures keep their own message; only the statement's errors name the query.
    FConexao.Open();
    try {
        return FConexao.Comando(FSQL);
    } catch (const fb::FbException& erro) {
        // FalhaNoBanco always throws, so no value is missing here.
        FalhaNoBanco(erro);
    }
}

void TConsulta::FetchParams()
{
    // Each marker starts as NULL until a value is given through Params.
    FParametros.assign(Comando().Parametros(), TParametro{});
}

TParametro& TConsulta::Params(int posicao)
{
    if (posicao < 0)
        FalhaNaConsulta("posição de parâmetro inválida " + std::to_string(posicao));
    // The list grows on demand, and positions beyond the statement's markers are caught only at
    // opening: Params(3) on 2 markers gives 4 values, and Open fails with "4 parâmetros
    // informados, a consulta tem 2".
    if (static_cast<size_t>(posicao) >= FParametros.size())
        FParametros.resize(posicao + 1);
    return FParametros[posicao];
}

void TConsulta::DefineParametros(TComandoPreparado& comando)
{
    if (FParametros.size() > comando.Parametros())
        FalhaNaConsulta(std::to_string(FParametros.size()) + " parâmetros informados, a consulta tem " +
                        std::to_string(comando.Parametros()));
    // A marker given no value is sent as NULL.
    for (unsigned i = 0; i < comando.Parametros(); ++i) {
        if (i < FParametros.size())
            FParametros[i].GravaEm(comando.Entrada(), i);
        else
            comando.Entrada().DefineNulo(i);
    }
}

void TConsulta::Open()
{
    // An open query is not run again; Close it first to run it with new parameters.
    if (FAtiva)
        return;
    TComandoPreparado& comando = Comando();
    try {
        DefineParametros(comando);
        comando.Executa(FConexao.Anexo(), FConexao.Transacao(), FTabela);
    } catch (const fb::FbException& erro) {
        // Rows fetched before the failure are dropped, so a failed Open leaves no rows behind.
        FTabela.Limpa();
        FalhaNoBanco(erro);
    } catch (const EErroBanco&) {
        FTabela.Limpa();
        throw;
    } catch (const std::exception& erro) {
        FTabela.Limpa();
        FalhaNaConsulta(erro.what());
    }
    AplicaLargurasFixas();
    FAtiva = true;
    FLinha = 0;
}

void TConsulta::OpenSequencial()
{
    if (FAtiva)
        return;
    TComandoPreparado& comando = Comando();
    try {
        DefineParametros(comando);
        // The columns are set before the reader starts, so FTabela has them before any batch
        // arrives.
        comando.DefineColunas(FTabela);
        fb::IAttachment* anexo = FConexao.Anexo();
        fb::ITransaction* transacao = FConexao.Transacao();
        // The reader's three steps: open the cursor into FCursor, append the next rows to a batch,
        // and drop the cursor. They hold the statement and FCursor by address, which is why
        // EncerraCursor stops the reader before either goes.
        TCursorAntecipado cursor{
            [&comando, c = &FCursor, transacao] { *c = comando.AbreCursor(transacao); },
            [&comando, c = &FCursor, anexo, transacao](TTabelaMemoria& lote) {
                return comando.AcrescentaProxima(*c, anexo, transacao, lote);
            },
            [c = &FCursor] { c->reset(); }};
        FAntecipada = std::make_unique<TLeituraAntecipada>(std::move(cursor), FTabela);
        // Registered so the connection can stop the reader before its transaction or statements
        // are released.
        FConexao.RegistraLeitura(*FAntecipada);
    } catch (const fb::FbException& erro) {
        // Close also stops and unregisters a reader that was already started.
        Close();
        FalhaNoBanco(erro);
    } catch (const EErroBanco&) {
        Close();
        throw;
    } catch (const std::exception& erro) {
        Close();
        FalhaNaConsulta(erro.what());
    }
    FSequencial = true;
    FAtiva = true;
    FLinha = 0;
    FLidas = 0;
    // The first batch is awaited later, by EsperaPrimeiroLote.
    FPrimeiroLote = true;
}

void TConsulta::EsperaPrimeiroLote() const
{
    // The first rows are awaited where they are first looked at, so that OpenSequencial returns at
    // once and several statements are opened by the engine while the program works. Queries are
    // never const objects: only this reading of the result's state goes through const.
    if (FPrimeiroLote) {
        auto& consulta = const_cast<TConsulta&>(*this);
        consulta.FPrimeiroLote = false;
        consulta.LeProxima();
    }
}

void TConsulta::OpenEmArquivo()
{
    if (FAtiva)
        return;
    // An anonymous file: the system removes it when it is closed, also if the program stops.
    std::unique_ptr<std::FILE, TFechaArquivo> arquivo(ArquivoTemporarioAnonimo());
    if (!arquivo)
        FalhaNaConsulta("não foi possível criar o arquivo temporário das linhas");
    OpenSequencial();
    int total = 0;
    try {
        // FLinha indexes the current batch. Each row is written in order and total counts them
        // all: 2500 rows give FTotal 2500.
        for (; !Eof(); Next(), ++total)
            FTabela.GravaLinha(arquivo.get(), FLinha);
        if (std::fflush(arquivo.get()) != 0)
            throw std::runtime_error("não foi possível gravar o arquivo temporário das linhas (disco cheio?)");
    } catch (const EErroBanco&) {
        Close();
        throw;
    } catch (const std::runtime_error& erro) {
        Close();
        FalhaNaConsulta(erro.what());
    }
    // With every row in the file, the engine's cursor and reader are no longer needed. Clearing
    // FSequencial makes Next read from the file.
    EncerraCursor();
    FSequencial = false;
    FArquivo = std::move(arquivo);
    FTotal = total;
    First();
}

void TConsulta::First()
{
    if (!FArquivo) {
        FLinha = 0;
        return;
    }
    std::rewind(FArquivo.get());
    FLidas = 0;
    LeDoArquivo();
}

void TConsulta::LeDoArquivo()
{
    // Only one row is held, always at index 0.
    FTabela.EsvaziaLinhas();
    FLinha = 0;
    try {
        FTabela.LeLinha(FArquivo.get());
    } catch (const std::runtime_error& erro) {
        Close();
        FalhaNaConsulta(erro.what());
    }
    AplicaLargurasFixas();
}

void TConsulta::LeProxima()
{
    FPrimeiroLote = false;
    FLinha = 0;
    try {
        // No more rows: the table is emptied so Eof turns true, and the reader and cursor are
        // released.
        if (!FAntecipada->Proximo(FTabela)) {
            FTabela.EsvaziaLinhas();
            EncerraCursor();
        }
    } catch (const fb::FbException& erro) {
        Close();
        FalhaNoBanco(erro);
    } catch (const std::exception& erro) {
        Close();
        FalhaNaConsulta(erro.what());
    }
    AplicaLargurasFixas();
}

void TConsulta::AplicaLargurasFixas()
{
    for (const auto& largura : FLarguras) {
        const int coluna = FTabela.IndiceDe(largura.Campo);
        // A width whose column is absent or not text is skipped.
        if (coluna < 0 || FTabela.Colunas()[coluna].Tipo != TTipoCampo::Texto)
            continue;
        for (auto& texto : FTabela.Colunas()[coluna].Textos) {
            // Padding counts characters, not bytes: width 10 and "DEPÓSITO" (8 characters) add 2
            // blanks.
            const size_t atual = CaracteresUtf8(texto);
            if (atual < static_cast<size_t>(largura.Largura))
                texto.append(largura.Largura - atual, ' ');
        }
    }
}

void TConsulta::Next()
{
    if (FArquivo) {
        if (!Eof()) {
            // FLidas counts the rows passed, for RecNo.
            ++FLidas;
            LeDoArquivo();
        }
        return;
    }
    if (FSequencial) {
        EsperaPrimeiroLote();
        if (Eof())
            return;
        ++FLidas;
        // Past the last row of the batch, LeProxima loads the next batch and puts FLinha back at
        // 0.
        if (++FLinha >= FTabela.Linhas())
            LeProxima(); // the batch is read: the next one (the reader is still there until the end)
        return;
    }
    // In memory the position stops at Linhas, so Eof stays true once reached.
    if (FLinha < FTabela.Linhas())
        ++FLinha;
}

TCampo TConsulta::FieldByName(std::string_view nome) const
{
    const int coluna = FTabela.IndiceDe(nome);
    if (coluna < 0)
        throw EErroBanco(FNome + ": campo '" + std::string(nome) + "' não encontrado");
    return TCampo(*this, coluna);
}

const std::string& TCampo::FieldName() const
{
    return FConsulta->FTabela.Colunas()[FColuna].Nome;
}

bool TCampo::IsNull() const
{
    // Off a row (closed, or past the last row) every field reads as null.
    return !FConsulta->NaLinha() || FConsulta->FTabela.IsNull(FColuna, FConsulta->FLinha);
}

std::string TCampo::AsString() const
{
    return FConsulta->NaLinha() ? FConsulta->FTabela.AsString(FColuna, FConsulta->FLinha) : std::string();
}

int32_t TCampo::AsInteger() const
{
    // The 64-bit value is truncated to 32 bits.
    return static_cast<int32_t>(AsLargeInt());
}

int64_t TCampo::AsLargeInt() const
{
    return FConsulta->NaLinha() ? FConsulta->FTabela.AsInteger(FColuna, FConsulta->FLinha) : 0;
}

Currency TCampo::AsCurrency() const
{
    return FConsulta->NaLinha() ? FConsulta->FTabela.AsCurrency(FColuna, FConsulta->FLinha) : Currency();
}

double TCampo::AsFloat() const
{
    return FConsulta->NaLinha() ? FConsulta->FTabela.AsFloat(FColuna, FConsulta->FLinha) : 0.0;
}

TDate TCampo::AsDate() const
{
    return FConsulta->NaLinha() ? FConsulta->FTabela.AsDate(FColuna, FConsulta->FLinha) : TDate();
}
