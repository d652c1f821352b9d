/*
 * Computes the ordered, de-duplicated list of fbclient.dll paths to try, and the message shown
 * when none of them loads; both are plain string work with no system calls.
 */
#include "ClienteFirebird.h"

#include <algorithm>

namespace fb {

namespace {
std::string Minusculas(std::string s)
{
    // Only ASCII letters are lowered; bytes of UTF-8 sequences pass through unchanged.
    std::ranges::transform(s, s.begin(), [](unsigned char c) { return static_cast<char>(c < 0x80 ? std::tolower(c) : c); });
    return s;
}

// Folder + name with a Windows separator, whatever the folder ends with.
std::string NaPasta(std::string pasta, const std::string& nome)
{
    // Trailing separators are stripped, so "C:\FB\" and "C:\FB" give the same path.
    while (!pasta.empty() && (pasta.back() == '\\' || pasta.back() == '/'))
        pasta.pop_back();
    // An empty folder yields an empty path, which acrescenta discards.
    return pasta.empty() ? std::string() : pasta + "\\" + nome;
}
} // namespace

std::vector<std::string> CandidatosCliente(const TLocaisCliente& locais)
{
    std::vector<std::string> arquivos;
    auto acrescenta = [&](const std::string& arquivo) {
        // Windows file names ignore case: "C:\FB\" and "c:\fb" are one folder.
        if (arquivo.empty() || std::ranges::any_of(arquivos, [&](const std::string& a) {
                return Minusculas(a) == Minusculas(arquivo);
            }))
            return;
        // The first occurrence wins, keeping the earlier, higher-priority place.
        arquivos.push_back(arquivo);
    };
    acrescenta(NaPasta(locais.PastaExecutavel, "fbclient.dll"));
    for (const std::string& instalacao : locais.Instalacoes) {
        acrescenta(NaPasta(instalacao, "fbclient.dll"));
        // Each installation is tried directly and then in its bin folder.
        acrescenta(NaPasta(NaPasta(instalacao, "bin"), "fbclient.dll"));
    }
    size_t inicio = 0;
    // Using <= lets the entry after the last ';' be read; an empty PATH or a trailing ';' gives an
    // empty entry, which is skipped. E.g. "C:\a;C:\b" gives C:\a\fbclient.dll, then
    // C:\b\fbclient.dll.
    while (inicio <= locais.Path.size()) {
        // find returns npos for the last entry, and min turns that into the end of the string.
        const size_t fim = std::min(locais.Path.find(';', inicio), locais.Path.size());
        std::string pasta = locais.Path.substr(inicio, fim - inicio);
        // PATH entries may be quoted ("C:\Program Files\Firebird\Firebird_3_0").
        if (pasta.size() >= 2 && pasta.front() == '"' && pasta.back() == '"')
            pasta = pasta.substr(1, pasta.size() - 2);
        acrescenta(NaPasta(pasta, "fbclient.dll"));
        inicio = fim + 1;
    }
    return arquivos;
}

std::string MensagemClienteAusente(const std::vector<TTentativa>& tentativas, const std::string& pastaExecutavel)
{
    std::string texto = "O cliente do Firebird (fbclient.dll) não foi encontrado, e sem ele o programa não lê o banco "
                        "de dados do ZelvarEmpresarial.\nLocais procurados, nesta ordem:\n";
    for (const TTentativa& t : tentativas)
        texto += "  " + t.Arquivo + " (" + t.Motivo + ")\n";
    texto += "Instale o Firebird 3.0 de 64 bits (no instalador oficial basta a opção de instalação mínima do "
             "cliente) ou copie o fbclient.dll de 64 bits da instalação do Firebird usada pelo ERP para a pasta "
             "deste programa (" + pastaExecutavel + ").";
    return texto;
}

} // namespace fb
