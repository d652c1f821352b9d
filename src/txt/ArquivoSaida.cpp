/*
 * Builds each output file under "<name>.<process id>.tmp" beside its final name and moves it over
 * the final name only in Conclui, once Fecha has synced and closed it. Before creating its own
 * temporary file, the constructor removes those whose process no longer runs. Every failed write,
 * sync or rename throws a filesystem_error naming the final file. A writer destroyed without a
 * successful Conclui removes its temporary file, so the previous file is all that remains.
 * VerificaPastaGravavel checks a folder with a small file of the same kind that it creates,
 * writes, syncs and removes.
 */
#include "ArquivoSaida.h"

#include <charconv>
#include <filesystem>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {
constexpr std::string_view Extensao = ".tmp";

// "<name>.<process id>.tmp": two runs of the same file never share one, and a run's own id tells
// whether its file is still being written.
std::string NomeTemporario(const std::string& nome, long processo)
{
    return nome + "." + std::to_string(processo) + std::string(Extensao);
}

// Temporary files of this name left by runs that were killed.
void RemoveAbandonados(const fs::path& final)
{
    std::error_code erro;
    const std::string prefixo = TextoCaminho(final.filename()) + ".";
    // A folder that cannot be listed sets erro and ends the loop at once; an empty parent path
    // means the current folder.
    for (const auto& e : fs::directory_iterator(final.parent_path().empty() ? fs::path(".") : final.parent_path(), erro)) {
        const std::string n = TextoCaminho(e.path().filename());
        if (!n.starts_with(prefixo) || !n.ends_with(Extensao))
            continue;
        // For "EFD.txt.4312.tmp" the prefix "EFD.txt." is 8 characters and the name 16, so id is
        // the 4 characters "4312"; a parts file "EFD.txt.C.4312.tmp" gives "C.4312", which
        // from_chars rejects, so it is left alone.
        const std::string_view id = std::string_view(n).substr(prefixo.size(), n.size() - prefixo.size() - Extensao.size());
        long processo = 0;
        const auto [fim, ec] = std::from_chars(id.data(), id.data() + id.size(), processo);
        // Only a name whose middle is wholly a number of a process no longer running is removed;
        // the running process's own file is taken over in the constructor instead.
        if (ec == std::errc() && fim == id.data() + id.size() && !ProcessoAtivo(processo)) {
            std::error_code ignorado;
            fs::remove(e.path(), ignorado);
        }
    }
}

std::string TextoFalha(const std::error_code& erro)
{
    if (erro == std::errc::no_space_on_device)
        return "Disco cheio: o arquivo não foi gravado e o anterior foi mantido";
    return "Erro ao gravar o arquivo: o arquivo não foi gravado e o anterior foi mantido";
}

// Windows does not replace a file another program holds open without sharing it: say which one.
std::string TextoEmUso(const std::string& nome)
{
    const std::string programas = ProgramasUsandoArquivo(nome);
    return "O arquivo anterior está aberto em outro programa (" +
           (programas.empty() ? std::string("o validador, um editor de texto ou uma planilha") : programas) +
           "): feche esse programa e gere de novo; o arquivo anterior foi mantido";
}
} // namespace

TArquivoSaida::TArquivoSaida(std::string nome, TGravaParte grava)
    : FNome(std::move(nome)), FTemporario(NomeTemporario(FNome, IdProcesso())), FGrava(std::move(grava))
{
    RemoveAbandonados(CaminhoUtf8(FNome));
    std::error_code erro;
    // One left by an earlier writer of this same process (a failed removal) is taken over.
    fs::remove(CaminhoUtf8(FTemporario), erro);
    // CriaNovo reports file_exists for a file already there (VerificaPastaGravavel handles that
    // case), which is why the removal comes first; its error code is overwritten here.
    FArquivo = TArquivoGravacao::CriaNovo(FTemporario, erro);
    if (erro)
        throw fs::filesystem_error("Não foi possível criar o arquivo", CaminhoUtf8(FNome), erro);
}

TArquivoSaida::~TArquivoSaida()
{
    if (FConcluido)
        return;
    // Closed before removal, since an open file cannot be removed on Windows.
    FArquivo = TArquivoGravacao();
    std::error_code ignorado;
    fs::remove(CaminhoUtf8(FTemporario), ignorado);
}

void TArquivoSaida::Falha(const std::error_code& erro) const
{
    throw fs::filesystem_error(TextoFalha(erro), CaminhoUtf8(FNome), erro);
}

void TArquivoSaida::Acrescenta(std::string_view dados)
{
    if (FFechado)
        throw std::logic_error("arquivo já fechado: " + FNome);
    // With no TGravaParte given, the file's own Grava writes the chunk.
    const std::error_code erro = FGrava ? FGrava(FArquivo, dados) : FArquivo.Grava(dados);
    if (erro)
        Falha(erro);
}

void TArquivoSaida::Fecha()
{
    if (FFechado)
        return;
    // FFechado is set only after a successful sync, so a failure leaves the file open and
    // unfinished, and the destructor removes it.
    if (const std::error_code erro = FArquivo.SincronizaEFecha())
        Falha(erro);
    FFechado = true;
}

void TArquivoSaida::FechaParaLeitura()
{
    // Writes go straight to the system, so closing loses nothing that was written.
    FArquivo = TArquivoGravacao();
    FFechado = true;
}

void TArquivoSaida::Conclui()
{
    if (FConcluido)
        return;
    Fecha();
    // FConcluido stays false when the replacement fails, so the destructor removes the temporary
    // file and the previous file stays under the final name.
    if (const std::error_code erro = SubstituiArquivo(FTemporario, FNome)) {
        if (ArquivoEmUso(erro))
            throw fs::filesystem_error(TextoEmUso(FNome), CaminhoUtf8(FNome), erro);
        Falha(erro);
    }
    FConcluido = true;
    SincronizaPasta(TextoCaminho(CaminhoUtf8(FNome).parent_path()));
}

void VerificaPastaGravavel(const std::string& pasta)
{
    const fs::path p = pasta.empty() ? fs::path(".") : CaminhoUtf8(pasta);
    const std::string teste = TextoCaminho(p / ("gravacao." + std::to_string(IdProcesso()) + std::string(Extensao)));
    std::error_code erro;
    {
        TArquivoGravacao a = TArquivoGravacao::CriaNovo(teste, erro);
        // A probe left by an earlier run of the same process id is removed and created again.
        if (erro == std::errc::file_exists) {
            fs::remove(CaminhoUtf8(teste), erro);
            a = TArquivoGravacao::CriaNovo(teste, erro);
        }
        if (!erro)
            erro = a.Grava("\r\n");
        if (a.Aberto()) {
            const std::error_code fechado = a.SincronizaEFecha();
            // The first error wins: a write error is not hidden by a later close error.
            if (!erro)
                erro = fechado;
        }
    }
    std::error_code ignorado;
    // Removed whether or not the probe succeeded, after its scope closed the file.
    fs::remove(CaminhoUtf8(teste), ignorado);
    if (erro)
        throw fs::filesystem_error("A pasta de saída não permite gravar o arquivo", p, erro);
}
