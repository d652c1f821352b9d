/*
 * Reads the file in pieces of one megabyte and feeds TVerificador one line at a time. Lines cut by
 * the end of a piece are joined across pieces, and a trailing CR is stripped and passed on as the
 * crlf flag.
 */
#include "VerificaArquivo.h"

#include <fstream>
#include <string>

#include "Plataforma.h"
#include "Verificador.h"

namespace verificacao {

std::vector<TProblema> VerificaArquivo(const std::filesystem::path& arquivo, TArquivo tipo)
{
    std::ifstream f(arquivo, std::ios::binary);
    if (!f)
        throw EVerificacao("Não foi possível abrir o arquivo para a validação: " + TextoCaminho(arquivo));
    TVerificador verificador(TipoArquivo(tipo));
    constexpr size_t Pedaco = 1 << 20;
    std::string buffer;
    std::string resto; // the start of a line cut by the end of a piece
    buffer.resize(Pedaco);
    while (f) {
        f.read(buffer.data(), static_cast<std::streamsize>(Pedaco));
        const std::string_view lido(buffer.data(), static_cast<size_t>(f.gcount()));
        size_t inicio = 0;
        for (size_t lf; (lf = lido.find('\n', inicio)) != std::string_view::npos; inicio = lf + 1) {
            std::string_view linha = lido.substr(inicio, lf - inicio);
            // A line begun in an earlier piece is completed here. linha then views resto, which is
            // cleared only after the checker has used the line.
            if (!resto.empty()) {
                resto += linha;
                linha = resto;
            }
            const bool crlf = linha.ends_with('\r');
            if (crlf)
                linha.remove_suffix(1);
            verificador.Linha(linha, crlf);
            resto.clear();
        }
        resto += lido.substr(inicio);
    }
    if (f.bad())
        throw EVerificacao("Erro ao ler o arquivo para a validação: " + TextoCaminho(arquivo));
    // A last line that has no LF is still checked, and it is passed as lacking CR LF.
    if (!resto.empty())
        verificador.Linha(resto, false);
    return verificador.Conclui();
}

} // namespace verificacao
