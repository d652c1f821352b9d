#pragma once
// One SQL statement prepared on a connection: executed again with new parameter values as often
// as needed, each execution fetching all its rows into a memory table.
#include "ConjuntoCaracteres.h"
#include "FbCliente.h"
#include "MensagemFb.h"
#include "TabelaMemoria.h"
#include <string>

class TComandoPreparado {
public:
    // `leitura`: how the attachment's text becomes UTF-8.
    TComandoPreparado(fb::IAttachment* anexo, fb::ITransaction* transacao, const std::string& sql, unsigned dialeto,
                      TLeituraTexto leitura);

    unsigned Parametros() const { return static_cast<unsigned>(FEntrada.Campos().size()); }
    // The parameter buffer, typed as the statement declares each parameter.
    TMensagemFb& Entrada() { return FEntrada; }
    void Executa(fb::IAttachment* anexo, fb::ITransaction* transacao, TTabelaMemoria& destino);
    // The result's columns, no rows, in `destino`.
    void DefineColunas(TTabelaMemoria& destino) const;
    // Runs the statement leaving its rows to be fetched one at a time.
    fb::TCursor AbreCursor(fb::ITransaction* transacao);
    // Appends the cursor's next row to `destino`; false (nothing appended) at the end.
    bool AcrescentaProxima(fb::TCursor& cursor, fb::IAttachment* anexo, fb::ITransaction* transacao, TTabelaMemoria& destino);

private:
    void LeLinha(fb::IAttachment* anexo, fb::ITransaction* transacao, TTabelaMemoria& destino);
    std::vector<TColunaMemoria> ColunasVazias() const;

    fb::TComando FComando;
    TMensagemFb FEntrada;
    TMensagemFb FSaida;
    TLeituraTexto FLeitura;
};
