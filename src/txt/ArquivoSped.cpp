/*
 * Holds a SPED file's settings and hands each one to every block (the file's blocks, then block 9)
 * whenever it changes. SaveFileTXT runs IniciaGeracao (checks, opening the output file, resetting
 * counters), the writer's EscreveBlocos, and then EncerraGeracao in every case. Blocks write
 * through one TArquivoSaida. A block written ahead of its place writes to a parts file of its own,
 * which is copied into the main file when that block closes. EscreveBloco9 adds the totals and
 * line count, and ConcluiArquivo syncs the file, runs the check, and gives it its final name.
 */
#include "ArquivoSped.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "Plataforma.h"
#include "TotaisRegistros.h"

namespace {
const char* const CampoVazio = "Campo não pode ser vazio!";

std::string ComSeparador(std::string pasta)
{
    // SetPath rejects a blank value before calling this, so pasta is never empty at back();
    // "C:\\sped" becomes "C:\\sped\\".
    pasta = std::string(TrimBrancos(pasta));
    if (!EhSeparadorPasta(pasta.back()))
        pasta += SeparadorPasta();
    return pasta;
}
} // namespace

TArquivoSped::TArquivoSped() : FPath(PastaExecutavel()), FBloco_9(std::make_unique<TBloco_9>())
{
    // Blocks take this buffer size from FTXT in each IniciaGeracao.
    FTXT.SetLinhasBuffer(1000);
}

TArquivoSped::~TArquivoSped() = default;

void TArquivoSped::ConfiguraBlocos()
{
    // Passes the current values through the setters, so blocks created after the settings were
    // made still get them; the defaults "|" and "#0.00" pass the empty checks.
    SetDelimitador(FDelimitador);
    SetReplaceDelimitador(FReplaceDelimitador);
    SetTrimString(FTrimString);
    SetCurMascara(FCurMascara);
}

std::vector<TSPED*> TArquivoSped::Blocos() const
{
    const std::vector<TBlocoSped*> arquivo = BlocosDoArquivo();
    std::vector<TSPED*> blocos(arquivo.begin(), arquivo.end());
    // Block 9 goes last, after the file's own blocks.
    blocos.push_back(FBloco_9.get());
    return blocos;
}

void TArquivoSped::SetPath(const std::string& v)
{
    if (TrimBrancos(v).empty())
        Falha(CampoVazio);
    FPath = ComSeparador(v);
}

void TArquivoSped::SetArquivo(const std::string& v)
{
    if (v == FArquivo)
        return;
    // "C:\\sped\\efd.txt" gives the name "efd.txt" and the path "C:\\sped\\"; "/efd.txt" (slash at
    // 0) sets only the name and keeps the path.
    const size_t barra = v.find_last_of("/\\");
    if (barra == std::string::npos) {
        FArquivo = v;
        return;
    }
    FArquivo = v.substr(barra + 1);
    if (barra > 0)
        SetPath(v.substr(0, barra));
}

void TArquivoSped::SetDelimitador(const std::string& v)
{
    if (v.empty())
        Falha(CampoVazio);
    FDelimitador = v;
    for (TSPED* b : Blocos())
        b->SetDelimitador(v);
}

void TArquivoSped::SetReplaceDelimitador(bool v)
{
    FReplaceDelimitador = v;
    for (TSPED* b : Blocos())
        b->SetReplaceDelimitador(v);
}

void TArquivoSped::SetTrimString(bool v)
{
    FTrimString = v;
    for (TSPED* b : Blocos())
        b->SetTrimString(v);
}

void TArquivoSped::SetCurMascara(const std::string& v)
{
    if (v.empty())
        Falha("Campo não pode ser vazio! Para deixar sem mascara digite #");
    FCurMascara = v;
    for (TSPED* b : Blocos())
        b->SetCurMascara(v);
}

void TArquivoSped::SetOnError(TErrorEvent v)
{
    FOnError = std::move(v);
    FTXT.SetOnError(FOnError);
    for (TSPED* b : Blocos())
        b->SetOnError(FOnError);
}

void TArquivoSped::SetDT_INI(TDate v)
{
    FDT_INI = v;
    for (TSPED* b : Blocos())
        b->SetDT_INI(v);
}

void TArquivoSped::SetDT_FIN(TDate v)
{
    FDT_FIN = v;
    for (TSPED* b : Blocos())
        b->SetDT_FIN(v);
}

void TArquivoSped::IniciaGeracao()
{
    if (FGerando)
        return;
    // These checks throw through Falha before any file is created.
    if (FDT_INI.IsZero())
        Falha("Informe a data inicial das informações contidas no arquivo!");
    if (FDT_FIN.IsZero())
        Falha("Informe a data final das informações contidas no arquivo!");
    if (TrimBrancos(FArquivo).empty() || TrimBrancos(FPath).empty())
        Falha("Caminho ou nome do arquivo não informado!");

    const std::string nome = FPath + FArquivo;
    // The previous file stays untouched until this one is whole.
    FSaida = std::make_unique<TArquivoSaida>(nome, FGravaParte);
    FTXT.SetNomeArquivo(nome);
    FTXT.LimpaConteudo();
    FTXT.SetSaida(FSaida.get());
    // Every block writes to the same output with the same buffer size, starting empty and not yet
    // written.
    for (TSPED* b : Blocos()) {
        b->SetNomeArquivo(nome);
        b->SetSaida(FSaida.get());
        b->SetLinhasBuffer(FTXT.LinhasBuffer());
        b->SetGravado(false);
        b->LimpaConteudo();
    }

    // The period checks run after the output exists, so when Check throws, SaveFileTXT's catch
    // runs EncerraGeracao, which removes the new file.
    FTXT.Check(FDT_INI.Day() == 1,
               "CHECAGEM INICIAL: A data inicial deve corresponder ao primeiro dia do mês informado!");
    FTXT.Check(FDT_FIN >= FDT_INI, "CHECAGEM INICIAL: A data final deve se maior que a data inicial!");
    ConfereFimDoPeriodo(FTXT);
    FTXT.Check(FDT_FIN == FDT_FIN.EndOfMonth(),
               "CHECAGEM INICIAL: A data final deve corresponder ao último dia do mês informado!");

    // Line counts and the 9900 list restart from zero, so a second generation by the same object
    // does not add to the first.
    for (TBlocoSped* b : BlocosDoArquivo()) {
        b->QTD_LIN() = 0;
        b->ZeraLinhasPorRegistro();
    }
    FBloco_9->Registro9990().QTD_LIN_9 = 0;
    FBloco_9->Registro9999().QTD_LIN = 0;
    FBloco_9->Registro9900().Clear();
    AoIniciarGeracao();
    // Set last, so a failed start leaves ExigeGeracao refusing block writes.
    FGerando = true;
}

void TArquivoSped::EncerraGeracao()
{
    // Blocks lose their output pointer before the writers are destroyed below, so none keeps a
    // pointer to a freed writer.
    for (TSPED* b : Blocos()) {
        b->LimpaRegistros();
        b->SetSaida(nullptr);
    }
    FTXT.LimpaConteudo();
    FTXT.SetSaida(nullptr);
    // Destroys the parts writers; parts files are never concluded, so their destructors remove
    // them.
    FAntecipadas.clear();
    // A file not concluded (a failure, a cancel) goes away here; the previous one was never touched.
    FSaida.reset();
    AoEncerrarGeracao();
    FConfere = {};
    FGerando = false;
}

void TArquivoSped::SaveFileTXT(TConfereArquivo confere)
{
    FConfere = std::move(confere);
    try {
        IniciaGeracao();
        EscreveBlocos();
    } catch (...) {
        EncerraGeracao();
        throw;
    }
    EncerraGeracao();
}

void TArquivoSped::ExigeGeracao() const
{
    if (!FGerando)
        Falha("Métodos \"IniciaGeracao\" não foi executado");
}

void TArquivoSped::Adiciona9900(std::vector<TTotalRegistro> totais)
{
    for (TTotalRegistro& t : totais)
        FBloco_9->Adiciona9900(std::move(t.REG), t.Quantidade);
}

void TArquivoSped::EscreveBlocoInteiro(TBlocoSped& bloco) { Adiciona9900(EscreveBloco(bloco)); }

void TArquivoSped::EscreveParte(TBlocoSped& bloco, bool fecha)
{
    Adiciona9900(EscreveParteDoBloco(bloco, fecha));
    // The closing lines, X990 included, still went to the parts file, since the block's output
    // points there until JuntaAntecipadas copies it whole into the file; a block never written
    // ahead returns there at once.
    if (fecha)
        JuntaAntecipadas(bloco);
}

void TArquivoSped::AntecipaParte(TBlocoSped& bloco)
{
    ExigeGeracao();
    if (std::ranges::find(FAntecipadas, &bloco, &TPartesAntecipadas::Bloco) == FAntecipadas.end()) {
        // The parts file is named after the final file and the block letter, e.g. "EFD.txt.0" for
        // block 0, so its temporary "EFD.txt.0.<pid>.tmp" stays out of the main file's cleanup.
        FAntecipadas.push_back({&bloco, std::make_unique<TArquivoSaida>(FSaida->Nome() + "." + std::string(bloco.Letra()), FGravaParte)});
        bloco.SetSaida(FAntecipadas.back().Arquivo.get());
    }
    // Not closed here: the block goes on in the next part.
    Adiciona9900(EscreveParteDoBloco(bloco, false));
}

void TArquivoSped::JuntaAntecipadas(TBlocoSped& bloco)
{
    const auto it = std::ranges::find(FAntecipadas, &bloco, &TPartesAntecipadas::Bloco);
    if (it == FAntecipadas.end())
        return;
    TArquivoSaida& partes = *it->Arquivo;
    partes.FechaParaLeitura();
    {
        // Closed before the parts' file is removed: Windows removes no file still open.
        std::ifstream entrada(CaminhoUtf8(partes.Temporario()), std::ios::binary);
        std::vector<char> pedaco(1 << 20);
        // Read in 1 MiB chunks; the last, short read still has gcount bytes and is appended before
        // the loop ends.
        while (entrada) {
            entrada.read(pedaco.data(), static_cast<std::streamsize>(pedaco.size()));
            if (entrada.gcount() > 0)
                FSaida->Acrescenta(std::string_view(pedaco.data(), static_cast<size_t>(entrada.gcount())));
        }
        if (entrada.bad())
            throw std::filesystem::filesystem_error(
                "Erro ao gravar o arquivo: o arquivo não foi gravado e o anterior foi mantido",
                CaminhoUtf8(partes.Temporario()), std::make_error_code(std::errc::io_error));
    }
    bloco.SetSaida(FSaida.get());
    // Erasing destroys the parts writer, whose destructor removes its temporary file.
    FAntecipadas.erase(it);
}

void TArquivoSped::EscreveBloco9()
{
    TBloco_9& b9 = *FBloco_9;
    b9.Adiciona9900("9001", 1);
    b9.WriteRegistro9001();
    // Count() entries so far, plus one for this 9900 line itself, plus two for 9990 and 9999 added
    // next: with 41 entries it records 44, matching the 44 lines written.
    b9.Adiciona9900("9900", static_cast<int>(b9.Registro9900().Count()) + 1 + 2);
    b9.Adiciona9900("9990", 1);
    b9.Adiciona9900("9999", 1);
    b9.WriteRegistro9900();
    b9.WriteRegistro9990();

    // Every line of the file: those of each block (none for a block left out) and block 9's own.
    int total = b9.Registro9990().QTD_LIN_9;
    for (TBlocoSped* b : BlocosDoArquivo())
        total += b->QTD_LIN();
    b9.Registro9999().QTD_LIN = total;
    b9.WriteRegistro9999();
    b9.WriteBuffer();
    b9.LimpaConteudo();
    b9.SetGravado(true);
    ConcluiArquivo();
}

void TArquivoSped::ConcluiArquivo()
{
    // Synced and closed first, so the check reads the whole file from the disk; an exception from
    // it skips Conclui, and EncerraGeracao then removes the temporary file.
    FSaida->Fecha();
    if (FConfere)
        FConfere(FSaida->Temporario());
    FSaida->Conclui();
}
