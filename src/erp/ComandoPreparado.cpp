/*
 * Wraps one prepared statement. The constructor prepares it from text converted out of UTF-8 as
 * the connection reads text, and keeps its parameter metadata and its adjusted output metadata in
 * two message buffers. Executa fetches every row at once. AbreCursor followed by AcrescentaProxima
 * fetches one row per call, and LeLinha expects the destination to be defined by DefineColunas
 * first. Every fetched row is decoded by LeLinha into the destination's column vectors.
 */
#include "ComandoPreparado.h"

#include <bit>
#include <cstring>

namespace {

// The SQL is kept in UTF-8 and converted here to the attachment's encoding. The output metadata is
// requested together with the preparation.
fb::IStatement* Prepara(fb::IAttachment* anexo, fb::ITransaction* transacao, const std::string& sql, unsigned dialeto,
                        TLeituraTexto leitura)
{
    fb::TStatus status;
    const std::string texto = DaUtf8(sql, leitura);
    return anexo->prepare(status.get(), transacao, 0, texto.c_str(), dialeto, fb::IStatement::PREPARE_PREFETCH_METADATA);
}

fb::Ptr<fb::IMessageMetadata> MetadadosDeEntrada(fb::IStatement* comando)
{
    fb::TStatus status;
    return fb::Ptr<fb::IMessageMetadata>(comando->getInputMetadata(status.get()));
}

// Output as the memory table wants it: CHAR arrives as VARYING, so a CHAR(3) holding '0' reads
// "0  " (three characters) instead of the twelve bytes a UTF8 connection reserves for it.
fb::Ptr<fb::IMessageMetadata> MetadadosDeSaida(fb::IStatement* comando)
{
    fb::TStatus status;
    fb::Ptr<fb::IMessageMetadata> original(comando->getOutputMetadata(status.get()));
    fb::Ptr<fb::IMetadataBuilder> construtor(original->getBuilder(status.get()));
    const unsigned total = original->getCount(status.get());
    for (unsigned i = 0; i < total; ++i) {
        const unsigned tipo = original->getType(status.get(), i);
        const unsigned nulo = tipo & 1u;
        switch (tipo & ~1u) {
        case SQL_TEXT:
            construtor->setType(status.get(), i, SQL_VARYING | nulo);
            break;
        case SQL_FLOAT:
        case SQL_D_FLOAT:
            construtor->setType(status.get(), i, SQL_DOUBLE | nulo);
            // The builder keeps the original length unless told otherwise, so the widened value
            // needs eight bytes set explicitly.
            construtor->setLength(status.get(), i, sizeof(double));
            break;
        default:
            break;
        }
    }
    return fb::Ptr<fb::IMessageMetadata>(construtor->getMetadata(status.get()));
}

// Integers with a negative scale become Decimal, stored as the raw integer together with its
// Escala. BOOLEAN and TIME are stored as integers. Any other type, BLOB included, is read as text.
TTipoCampo TipoDaColuna(const TDescricaoCampoFb& c)
{
    switch (c.Tipo) {
    case SQL_SHORT:
    case SQL_LONG:
    case SQL_INT64: return c.Escala < 0 ? TTipoCampo::Decimal : TTipoCampo::Inteiro;
    case SQL_BOOLEAN:
    case SQL_TYPE_TIME: return TTipoCampo::Inteiro;
    case SQL_TYPE_DATE:
    case SQL_TIMESTAMP: return TTipoCampo::Data;
    case SQL_DOUBLE:
    case SQL_FLOAT: return TTipoCampo::Real;
    default: return TTipoCampo::Texto;
    }
}

std::string LeBlob(fb::IAttachment* anexo, fb::ITransaction* transacao, ISC_QUAD id)
{
    fb::TStatus status;
    fb::Ptr<fb::IBlob> blob(anexo->openBlob(status.get(), transacao, &id, 0, nullptr));
    std::string texto;
    char pedaco[16384];
    for (;;) {
        unsigned lidos = 0;
        // Each call reads up to 16 KiB. RESULT_SEGMENT means a segment longer than the buffer: the
        // part read is appended and the loop asks for the rest. Any other result, such as the end
        // of the blob, stops the loop.
        const int resultado = blob->getSegment(status.get(), sizeof pedaco, pedaco, &lidos);
        if (resultado != fb::IStatus::RESULT_OK && resultado != fb::IStatus::RESULT_SEGMENT)
            break;
        texto.append(pedaco, lidos);
    }
    blob->close(status.get());
    blob.release(); // close() released the interface
    return texto;
}

} // namespace

// The initializers rely on the order in which the members are declared, which puts FComando first
// so that both metadata reads have a statement to read from.
TComandoPreparado::TComandoPreparado(fb::IAttachment* anexo, fb::ITransaction* transacao, const std::string& sql, unsigned dialeto,
                                     TLeituraTexto leitura)
    : FComando(Prepara(anexo, transacao, sql, dialeto, leitura))
    , FEntrada(MetadadosDeEntrada(FComando.get()).get())
    , FSaida(MetadadosDeSaida(FComando.get()).get())
    , FLeitura(leitura)
{
}

// Gives one column per output field, with its name, its mapped type and its scale, and no rows.
std::vector<TColunaMemoria> TComandoPreparado::ColunasVazias() const
{
    std::vector<TColunaMemoria> colunas;
    colunas.reserve(FSaida.Campos().size());
    for (const auto& c : FSaida.Campos()) {
        TColunaMemoria coluna;
        coluna.Nome = c.Nome;
        coluna.Tipo = TipoDaColuna(c);
        coluna.Escala = c.Escala;
        colunas.push_back(std::move(coluna));
    }
    return colunas;
}

void TComandoPreparado::Executa(fb::IAttachment* anexo, fb::ITransaction* transacao, TTabelaMemoria& destino)
{
    // The columns are defined before the fetch, so LeLinha's indexes match the output fields.
    destino.Define(ColunasVazias());
    fb::TStatus status;
    fb::TCursor cursor(FComando->openCursor(status.get(), transacao, FEntrada.Metadados(), FEntrada.Buffer(),
                                            FSaida.Metadados(), 0));
    // Any result other than RESULT_OK ends the loop, including the end of the rows.
    while (cursor->fetchNext(status.get(), FSaida.Buffer()) == fb::IStatus::RESULT_OK)
        LeLinha(anexo, transacao, destino);
}

void TComandoPreparado::DefineColunas(TTabelaMemoria& destino) const
{
    destino.Define(ColunasVazias());
}

fb::TCursor TComandoPreparado::AbreCursor(fb::ITransaction* transacao)
{
    fb::TStatus status;
    return fb::TCursor(FComando->openCursor(status.get(), transacao, FEntrada.Metadados(), FEntrada.Buffer(),
                                            FSaida.Metadados(), 0));
}

bool TComandoPreparado::AcrescentaProxima(fb::TCursor& cursor, fb::IAttachment* anexo, fb::ITransaction* transacao,
                                          TTabelaMemoria& destino)
{
    fb::TStatus status;
    if (cursor->fetchNext(status.get(), FSaida.Buffer()) != fb::IStatus::RESULT_OK)
        return false;
    LeLinha(anexo, transacao, destino);
    return true;
}

// Every column gets one entry in Nulos and one in either Textos or Numeros for each row, even when
// the value is null (an empty string or 0). That keeps the vectors of every column the same length
// as the row count ContaLinha keeps.
void TComandoPreparado::LeLinha(fb::IAttachment* anexo, fb::ITransaction* transacao, TTabelaMemoria& destino)
{
    auto& colunas = destino.Colunas();
    for (unsigned i = 0; i < colunas.size(); ++i) {
        auto& coluna = colunas[i];
        const bool nulo = FSaida.Nulo(i);
        coluna.Nulos.push_back(nulo ? 1 : 0);
        const auto& campo = FSaida.Campos()[i];
        switch (coluna.Tipo) {
        case TTipoCampo::Texto:
            if (nulo)
                coluna.Textos.emplace_back();
            else if (campo.Tipo == SQL_BLOB) {
                ISC_QUAD id;
                // The blob id is copied byte by byte out of the buffer at the field's offset
                // rather than read through a cast pointer.
                std::memcpy(&id, FSaida.Buffer() + campo.Posicao, sizeof id);
                coluna.Textos.push_back(ParaUtf8(LeBlob(anexo, transacao, id), FLeitura));
            } else {
                // A CHAR column comes padded with blanks, the same code in a VARCHAR not: the value is
                // the text without them (a query pads the columns it declares fixed-width).
                std::string_view texto = FSaida.Texto(i);
                while (!texto.empty() && texto.back() == ' ')
                    texto.remove_suffix(1);
                // A UTF-8 session delivers text that needs no conversion; any other session is
                // converted to UTF-8.
                if (FLeitura == TLeituraTexto::Utf8)
                    coluna.Textos.emplace_back(texto);
                else
                    coluna.Textos.push_back(ParaUtf8(texto, FLeitura));
            }
            break;
        case TTipoCampo::Inteiro:
        case TTipoCampo::Decimal:
            coluna.Numeros.push_back(nulo ? 0 : FSaida.Inteiro(i));
            break;
        case TTipoCampo::Data:
            coluna.Numeros.push_back(nulo ? 0 : FSaida.Data(i).Serial());
            break;
        case TTipoCampo::Real:
            // The double's bit pattern is stored in the integer vector unchanged.
            coluna.Numeros.push_back(nulo ? 0 : std::bit_cast<int64_t>(FSaida.Real(i)));
            break;
        }
    }
    destino.ContaLinha();
}
