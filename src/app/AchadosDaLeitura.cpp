/*
 * Turns messages met while reading into findings of rule "leitura". While a TAvisosNaLista lives,
 * each error the writer reports is added to the list as a warning and still passed to the handler
 * that was set before.
 */
#include "AchadosDaLeitura.h"

verificacao::TProblema AchadoDaLeitura(verificacao::TNivel nivel, const std::string& texto)
{
    verificacao::TProblema p;
    p.Nivel = nivel;
    p.Regra = "leitura";
    p.Texto = texto;
    return p;
}

TAvisosNaLista::TAvisosNaLista(TArquivoSped& sped, std::vector<verificacao::TProblema>& lista)
    : FSped(sped), FAnterior(sped.OnError())
{
    FSped.SetOnError([&lista, anterior = FAnterior](const std::string& m) {
        lista.push_back(AchadoDaLeitura(verificacao::TNivel::Aviso, m));
        if (anterior)
            anterior(m);
    });
}

TAvisosNaLista::~TAvisosNaLista()
{
    // Puts back the handler that was there before, so the captured list is no longer referenced
    // once this object is gone.
    FSped.SetOnError(FAnterior);
}
