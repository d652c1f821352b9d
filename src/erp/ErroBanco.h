#pragma once
// Failures of the ERP database: connection settings, attaching, and queries.
#include <stdexcept>
#include <string>

class EErroBanco : public std::runtime_error {
public:
    explicit EErroBanco(const std::string& mensagem) : EErroBanco(mensagem, {}) {}
    // A message for the user, with the database client's own text kept apart as the detail and,
    // before the message, what the program was doing ("Erro ao ler os participantes").
    EErroBanco(const std::string& texto, const std::string& detalhe, const std::string& contexto = {},
               bool senhaRecusada = false)
        : std::runtime_error(Junta(texto, detalhe, contexto)), FTexto(texto), FDetalhe(detalhe), FContexto(contexto),
          FSenhaRecusada(senhaRecusada)
    {
    }

    // The context and the text, without the detail.
    std::string Mensagem() const { return FContexto.empty() ? FTexto : FContexto + ": " + FTexto; }
    const std::string& Texto() const { return FTexto; }
    const std::string& Detalhe() const { return FDetalhe; }
    const std::string& Contexto() const { return FContexto; }
    // The same failure told within another context, which replaces the one it had.
    EErroBanco NoContexto(const std::string& contexto) const
    {
        return EErroBanco(FTexto, FDetalhe, contexto, FSenhaRecusada);
    }
    // The database refused the user or the password: the window asks for the password again.
    bool SenhaRecusada() const { return FSenhaRecusada; }

private:
    static std::string Junta(const std::string& texto, const std::string& detalhe, const std::string& contexto)
    {
        const std::string mensagem = contexto.empty() ? texto : contexto + ": " + texto;
        return detalhe.empty() ? mensagem : mensagem + "\nDetalhe: " + detalhe;
    }

    std::string FTexto;
    std::string FDetalhe;
    std::string FContexto;
    bool FSenhaRecusada = false;
};
