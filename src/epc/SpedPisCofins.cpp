#include "SpedPisCofins.h"

#include <chrono>

#include "EscritaRegistro.h"
#include "Plataforma.h"

namespace epc {
namespace {
const char* const CampoVazio = "Campo não pode ser vazio!";

std::string ComSeparador(std::string pasta)
{
    pasta = std::string(TrimBrancos(pasta));
    if (pasta.back() != SeparadorPasta())
        pasta += SeparadorPasta();
    return pasta;
}

TDate Hoje()
{
    const std::chrono::year_month_day d{std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now())};
    return TDate::Encode(static_cast<int>(d.year()), static_cast<int>(static_cast<unsigned>(d.month())),
                         static_cast<int>(static_cast<unsigned>(d.day())));
}
} // namespace

TSPEDPisCofins::TSPEDPisCofins()
    : FPath(PastaExecutavel()),
      FBloco_0(std::make_unique<TBloco_0>()),
      FBloco_1(std::make_unique<TBloco_1>()),
      FBloco_9(std::make_unique<TBloco_9>()),
      FBloco_A(std::make_unique<TBloco_A>()),
      FBloco_C(std::make_unique<TBloco_C>()),
      FBloco_D(std::make_unique<TBloco_D>()),
      FBloco_F(std::make_unique<TBloco_F>()),
      FBloco_I(std::make_unique<TBloco_I>()),
      FBloco_M(std::make_unique<TBloco_M>()),
      FBloco_P(std::make_unique<TBloco_P>())
{
    FTXT.SetLinhasBuffer(1000);
    for (TBlocoEPC* b : BlocosEPC())
        b->SetBloco_0(FBloco_0.get());
    SetDelimitador(FDelimitador);
    SetReplaceDelimitador(FReplaceDelimitador);
    SetTrimString(FTrimString);
    SetCurMascara(FCurMascara);
}

TSPEDPisCofins::~TSPEDPisCofins() = default;

std::vector<TBlocoEPC*> TSPEDPisCofins::BlocosEPC() const
{
    return {FBloco_0.get(), FBloco_A.get(), FBloco_C.get(), FBloco_D.get(), FBloco_F.get(),
            FBloco_I.get(), FBloco_M.get(), FBloco_P.get(), FBloco_1.get()};
}

std::vector<TSPED*> TSPEDPisCofins::Blocos() const
{
    const std::vector<TBlocoEPC*> epc = BlocosEPC();
    std::vector<TSPED*> blocos(epc.begin(), epc.end());
    blocos.push_back(FBloco_9.get());
    return blocos;
}

void TSPEDPisCofins::SetPath(const std::string& v)
{
    if (TrimBrancos(v).empty())
        throw ESPEDException(CampoVazio);
    FPath = ComSeparador(v);
}

void TSPEDPisCofins::SetArquivo(const std::string& v)
{
    if (v == FArquivo)
        return;
    const size_t barra = v.find_last_of("/\\");
    if (barra == std::string::npos) {
        FArquivo = v;
        return;
    }
    FArquivo = v.substr(barra + 1);
    if (barra > 0)
        SetPath(v.substr(0, barra));
}

void TSPEDPisCofins::SetDelimitador(const std::string& v)
{
    if (v.empty())
        throw ESPEDException(CampoVazio);
    FDelimitador = v;
    for (TSPED* b : Blocos())
        b->SetDelimitador(v);
}

void TSPEDPisCofins::SetReplaceDelimitador(bool v)
{
    FReplaceDelimitador = v;
    for (TSPED* b : Blocos())
        b->SetReplaceDelimitador(v);
}

void TSPEDPisCofins::SetTrimString(bool v)
{
    FTrimString = v;
    for (TSPED* b : Blocos())
        b->SetTrimString(v);
}

void TSPEDPisCofins::SetCurMascara(const std::string& v)
{
    if (v.empty())
        throw ESPEDException("Campo não pode ser vazio! Para deixar sem mascara digite #");
    FCurMascara = v;
    for (TSPED* b : Blocos())
        b->SetCurMascara(v);
}

void TSPEDPisCofins::SetOnError(TErrorEvent v)
{
    FOnError = std::move(v);
    FTXT.SetOnError(FOnError);
    for (TSPED* b : Blocos())
        b->SetOnError(FOnError);
}

void TSPEDPisCofins::SetDT_INI(TDate v)
{
    FDT_INI = v;
    for (TSPED* b : Blocos())
        b->SetDT_INI(v);
}

void TSPEDPisCofins::SetDT_FIN(TDate v)
{
    FDT_FIN = v;
    for (TSPED* b : Blocos())
        b->SetDT_FIN(v);
}

void TSPEDPisCofins::IniciaGeracao()
{
    if (FInicializado)
        return;
    if (FDT_INI.IsZero())
        throw ESPEDException("Informe a data inicial das informações contidas no arquivo!");
    if (FDT_FIN.IsZero())
        throw ESPEDException("Informe a data final das informações contidas no arquivo!");
    if (TrimBrancos(FArquivo).empty() || TrimBrancos(FPath).empty())
        throw ESPEDException("Caminho ou nome do arquivo não informado!");

    const std::string nome = FPath + FArquivo;
    // The previous file stays untouched until this one is whole.
    FSaida = std::make_unique<TArquivoSaida>(nome, FGravaParte);
    FTXT.SetNomeArquivo(nome);
    FTXT.LimpaConteudo();
    FTXT.SetSaida(FSaida.get());
    for (TSPED* b : Blocos()) {
        b->SetNomeArquivo(nome);
        b->SetSaida(FSaida.get());
        b->SetLinhasBuffer(FTXT.LinhasBuffer());
        b->SetGravado(false);
        b->LimpaConteudo();
    }

    const TDate hoje = FHoje.IsZero() ? Hoje() : FHoje;
    FTXT.Check(FDT_INI.Day() == 1,
               "CHECAGEM INICIAL: A data inicial deve corresponder ao primeiro dia do mês informado!");
    FTXT.Check(FDT_FIN >= FDT_INI, "CHECAGEM INICIAL: A data final deve se maior que a data inicial!");
    FTXT.Check(FDT_FIN <= hoje, "CHECAGEM INICIAL: A data final \"%s\" não pode ser superior a data atual \"%s\"!",
               {FDT_FIN.ToText(), hoje.ToText()});
    FTXT.Check(FDT_FIN == FDT_FIN.EndOfMonth(),
               "CHECAGEM INICIAL: A data final deve corresponder ao último dia do mês informado!");

    for (TBlocoEPC* b : BlocosEPC()) {
        b->QTD_LIN() = 0;
        b->ZeraLinhasPorRegistro();
    }
    FBloco_9->Registro9990().QTD_LIN_9 = 0;
    FBloco_9->Registro9999().QTD_LIN = 0;
    FBloco_9->Registro9900().Clear();
    FInicializado = true;
}

void TSPEDPisCofins::EncerraGeracao()
{
    for (TSPED* b : Blocos()) {
        b->LimpaRegistros();
        b->SetSaida(nullptr);
    }
    FTXT.LimpaConteudo();
    FTXT.SetSaida(nullptr);
    // A file not concluded (a failure, a cancel) goes away here; the previous one was never touched.
    FSaida.reset();
    FConfere = {};
    FInicializado = false;
}

void TSPEDPisCofins::SaveFileTXT(TConfereArquivo confere)
{
    FConfere = std::move(confere);
    try {
        IniciaGeracao();
        // Every block is written, with data or without (opening and closing lines); those the period
        // leaves out (block I before July 2013, block P from 2025) write nothing.
        WriteBloco_9();
    } catch (...) {
        EncerraGeracao();
        throw;
    }
    EncerraGeracao();
}

void TSPEDPisCofins::LimpaRegistros() { EncerraGeracao(); }

void TSPEDPisCofins::Adiciona9900(std::vector<TTotalRegistro> totais)
{
    for (TTotalRegistro& t : totais)
        FBloco_9->Adiciona9900(std::move(t.REG), t.Quantidade);
}

void TSPEDPisCofins::WriteBloco(TBlocoEPC& bloco) { Adiciona9900(EscreveBloco(bloco)); }

void TSPEDPisCofins::WriteBloco_0()
{
    if (FBloco_0->Gravado())
        return;
    if (!FInicializado)
        throw ESPEDException("Métodos \"IniciaGeracao\" não foi executado");
    WriteBloco(*FBloco_0);
}

void TSPEDPisCofins::WriteBloco_A(bool FechaBloco)
{
    if (FBloco_A->Gravado())
        return;
    WriteBloco_0();
    Adiciona9900(EscreveParteDoBloco(*FBloco_A, FechaBloco));
}

void TSPEDPisCofins::WriteBloco_C(bool FechaBloco)
{
    if (FBloco_C->Gravado())
        return;
    WriteBloco_A(true);
    Adiciona9900(EscreveParteDoBloco(*FBloco_C, FechaBloco));
}

void TSPEDPisCofins::WriteBloco_D()
{
    if (FBloco_D->Gravado())
        return;
    WriteBloco_C(true);
    WriteBloco(*FBloco_D);
}

void TSPEDPisCofins::WriteBloco_F()
{
    if (FBloco_F->Gravado())
        return;
    WriteBloco_D();
    WriteBloco(*FBloco_F);
}

void TSPEDPisCofins::WriteBloco_I()
{
    if (FBloco_I->Gravado())
        return;
    WriteBloco_F();
    WriteBloco(*FBloco_I);
}

void TSPEDPisCofins::WriteBloco_M()
{
    if (FBloco_M->Gravado())
        return;
    WriteBloco_I();
    WriteBloco(*FBloco_M);
}

void TSPEDPisCofins::WriteBloco_P()
{
    if (FBloco_P->Gravado())
        return;
    WriteBloco_M();
    WriteBloco(*FBloco_P);
}

void TSPEDPisCofins::WriteBloco_1()
{
    if (FBloco_1->Gravado())
        return;
    WriteBloco_P();
    WriteBloco(*FBloco_1);
}

void TSPEDPisCofins::WriteBloco_9()
{
    if (FBloco_9->Gravado())
        return;
    WriteBloco_1();
    TBloco_9& b9 = *FBloco_9;
    b9.Adiciona9900("9001", 1);
    b9.WriteRegistro9001();
    b9.Adiciona9900("9900", static_cast<int>(b9.Registro9900().Count()) + 1 + 2);
    b9.Adiciona9900("9990", 1);
    b9.Adiciona9900("9999", 1);
    b9.WriteRegistro9900();
    b9.WriteRegistro9990();

    // Every line of the file: those of each block (none for a block left out) and block 9's own.
    int total = b9.Registro9990().QTD_LIN_9;
    for (TBlocoEPC* b : BlocosEPC())
        total += b->QTD_LIN();
    b9.Registro9999().QTD_LIN = total;
    b9.WriteRegistro9999();
    b9.WriteBuffer();
    b9.LimpaConteudo();
    b9.SetGravado(true);
    ConcluiArquivo();
}

void TSPEDPisCofins::ConcluiArquivo()
{
    FSaida->Fecha();
    if (FConfere)
        FConfere(FSaida->Temporario());
    FSaida->Conclui();
}

TDescricoes TSPEDPisCofins::Descricoes() const
{
    TDescricoes d;
    for (const TBlocoSped* b : BlocosEPC())
        b->Descricoes(d);
    return d;
}

} // namespace epc
