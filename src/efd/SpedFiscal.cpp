#include "SpedFiscal.h"

#include "TotaisRegistros.h"
#include "EscritaRegistro.h"
#include "Plataforma.h"

namespace efd {
namespace {
const char* const CampoVazio = "Campo não pode ser vazio!";

std::string ComSeparador(std::string pasta)
{
    pasta = std::string(TrimBrancos(pasta));
    if (pasta.back() != SeparadorPasta())
        pasta += SeparadorPasta();
    return pasta;
}
} // namespace

TSPEDFiscal::TSPEDFiscal()
    : FPath(PastaExecutavel()),
      FBloco_0(std::make_unique<TBloco_0>()),
      FBloco_1(std::make_unique<TBloco_1>()),
      FBloco_9(std::make_unique<TBloco_9>()),
      FBloco_B(std::make_unique<TBloco_B>()),
      FBloco_C(std::make_unique<TBloco_C>()),
      FBloco_D(std::make_unique<TBloco_D>()),
      FBloco_E(std::make_unique<TBloco_E>()),
      FBloco_G(std::make_unique<TBloco_G>()),
      FBloco_H(std::make_unique<TBloco_H>()),
      FBloco_K(std::make_unique<TBloco_K>())
{
    FTXT.SetLinhasBuffer(1000);
    for (TBlocoEFD* b : BlocosEFD())
        b->SetBloco_0(FBloco_0.get());
    FBloco_C->SetChecksBloco_C(&FChecksBloco_C);
    SetDelimitador(FDelimitador);
    SetReplaceDelimitador(FReplaceDelimitador);
    SetTrimString(FTrimString);
    SetCurMascara(FCurMascara);
}

TSPEDFiscal::~TSPEDFiscal() = default;

std::vector<TBlocoEFD*> TSPEDFiscal::BlocosEFD() const
{
    return {FBloco_0.get(), FBloco_B.get(), FBloco_C.get(), FBloco_D.get(), FBloco_E.get(),
            FBloco_G.get(), FBloco_H.get(), FBloco_K.get(), FBloco_1.get()};
}

std::vector<TSPED*> TSPEDFiscal::Blocos() const
{
    const std::vector<TBlocoEFD*> efd = BlocosEFD();
    std::vector<TSPED*> blocos(efd.begin(), efd.end());
    blocos.push_back(FBloco_9.get());
    return blocos;
}

void TSPEDFiscal::SetPath(const std::string& v)
{
    if (TrimBrancos(v).empty())
        throw ESPEDFiscalException(CampoVazio);
    FPath = ComSeparador(v);
}

void TSPEDFiscal::SetArquivo(const std::string& v)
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

void TSPEDFiscal::SetDelimitador(const std::string& v)
{
    if (v.empty())
        throw ESPEDFiscalException(CampoVazio);
    FDelimitador = v;
    for (TSPED* b : Blocos())
        b->SetDelimitador(v);
}

void TSPEDFiscal::SetReplaceDelimitador(bool v)
{
    FReplaceDelimitador = v;
    for (TSPED* b : Blocos())
        b->SetReplaceDelimitador(v);
}

void TSPEDFiscal::SetTrimString(bool v)
{
    FTrimString = v;
    for (TSPED* b : Blocos())
        b->SetTrimString(v);
}

void TSPEDFiscal::SetCurMascara(const std::string& v)
{
    if (v.empty())
        throw ESPEDFiscalException("Campo não pode ser vazio! Para deixar sem mascara digite #");
    FCurMascara = v;
    for (TSPED* b : Blocos())
        b->SetCurMascara(v);
}

void TSPEDFiscal::SetOnError(TErrorEvent v)
{
    FOnError = std::move(v);
    FTXT.SetOnError(FOnError);
    for (TSPED* b : Blocos())
        b->SetOnError(FOnError);
}

void TSPEDFiscal::SetDT_INI(TDate v)
{
    FDT_INI = v;
    for (TSPED* b : Blocos())
        b->SetDT_INI(v);
}

void TSPEDFiscal::SetDT_FIN(TDate v)
{
    FDT_FIN = v;
    for (TSPED* b : Blocos())
        b->SetDT_FIN(v);
}

void TSPEDFiscal::IniciaGeracao()
{
    if (FGerando)
        return;
    if (FDT_INI.IsZero())
        throw ESPEDFiscalException("Informe a data inicial das informações contidas no arquivo!");
    if (FDT_FIN.IsZero())
        throw ESPEDFiscalException("Informe a data final das informações contidas no arquivo!");
    if (TrimBrancos(FArquivo).empty() || TrimBrancos(FPath).empty())
        throw ESPEDFiscalException("Caminho ou nome do arquivo não informado!");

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

    FTXT.Check(FDT_INI.Day() == 1,
               "CHECAGEM INICIAL: A data inicial deve corresponder ao primeiro dia do mês informado!");
    FTXT.Check(FDT_FIN >= FDT_INI, "CHECAGEM INICIAL: A data final deve se maior que a data inicial!");
    FTXT.Check(FDT_FIN == FDT_FIN.EndOfMonth(),
               "CHECAGEM INICIAL: A data final deve corresponder ao último dia do mês informado!");

    for (TBlocoEFD* b : BlocosEFD()) {
        b->QTD_LIN() = 0;
        b->ZeraLinhasPorRegistro();
    }
    FBloco_9->Registro9990().QTD_LIN_9 = 0;
    FBloco_9->Registro9999().QTD_LIN = 0;
    FBloco_9->Registro9900().Clear();
    FGerando = true;
}

void TSPEDFiscal::EncerraGeracao()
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
    FGerando = false;
}

void TSPEDFiscal::SaveFileTXT(TConfereArquivo confere)
{
    FConfere = std::move(confere);
    try {
        IniciaGeracao();
        WriteBloco_0();
        WriteBloco_B();
        WriteBloco_C(true);
        WriteBloco_D();
        WriteBloco_E();
        WriteBloco_G();
        WriteBloco_H();
        WriteBloco_K();
        WriteBloco_1();
        WriteBloco_9();
    } catch (...) {
        EncerraGeracao();
        throw;
    }
    EncerraGeracao();
}

void TSPEDFiscal::CancelaGeracao() { EncerraGeracao(); }

void TSPEDFiscal::Adiciona9900(std::vector<TTotalRegistro> totais)
{
    for (TTotalRegistro& t : totais)
        FBloco_9->Adiciona9900(std::move(t.REG), t.Quantidade);
}

void TSPEDFiscal::WriteBloco(TBlocoEFD& bloco) { Adiciona9900(EscreveBloco(bloco)); }

void TSPEDFiscal::WriteBloco_0()
{
    if (FBloco_0->Gravado())
        return;
    if (!FGerando)
        throw ESPEDFiscalException("Métodos \"IniciaGeracao\" não foi executado");
    WriteBloco(*FBloco_0);
}

void TSPEDFiscal::WriteBloco_B()
{
    if (FBloco_B->Gravado())
        return;
    WriteBloco_0();
    WriteBloco(*FBloco_B);
}

void TSPEDFiscal::WriteBloco_C(bool FechaBloco)
{
    if (FBloco_C->Gravado())
        return;
    WriteBloco_B();
    Adiciona9900(EscreveParteDoBloco(*FBloco_C, FechaBloco));
}

void TSPEDFiscal::WriteBloco_D()
{
    if (FBloco_D->Gravado())
        return;
    WriteBloco_C(true);
    WriteBloco(*FBloco_D);
}

void TSPEDFiscal::WriteBloco_E()
{
    if (FBloco_E->Gravado())
        return;
    WriteBloco_D();
    WriteBloco(*FBloco_E);
}

void TSPEDFiscal::WriteBloco_G()
{
    if (FBloco_G->Gravado())
        return;
    WriteBloco_E();
    WriteBloco(*FBloco_G);
}

void TSPEDFiscal::WriteBloco_H()
{
    if (FBloco_H->Gravado())
        return;
    WriteBloco_G();
    WriteBloco(*FBloco_H);
}

void TSPEDFiscal::WriteBloco_K()
{
    if (FBloco_K->Gravado())
        return;
    WriteBloco_H();
    WriteBloco(*FBloco_K);
}

void TSPEDFiscal::WriteBloco_1()
{
    if (FBloco_1->Gravado())
        return;
    WriteBloco_K();
    WriteBloco(*FBloco_1);
}

void TSPEDFiscal::WriteBloco_9()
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
    for (TBlocoEFD* b : BlocosEFD())
        total += b->QTD_LIN();
    b9.Registro9999().QTD_LIN = total;
    b9.WriteRegistro9999();
    b9.WriteBuffer();
    b9.LimpaConteudo();
    b9.SetGravado(true);
    ConcluiArquivo();
}

void TSPEDFiscal::ConcluiArquivo()
{
    FSaida->Fecha();
    if (FConfere)
        FConfere(FSaida->Temporario());
    FSaida->Conclui();
}

TDescricoes TSPEDFiscal::Descricoes() const
{
    TDescricoes d;
    for (const TBlocoSped* b : BlocosEFD())
        b->Descricoes(d);
    return d;
}

} // namespace efd
