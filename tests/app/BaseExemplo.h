#pragma once
// A small sample ERP database of its own per test, with its settings file, in a temporary folder.
#include <filesystem>
#include <string>
#include <vector>

#include "ArquivoConexoes.h"
#include "BancoEscrita.h"
#include "GeradorExemplo.h"

class TBaseExemplo {
public:
    // comErros: the sample with the data a correctly invoicing company would not hold; tamanho: its
    // entry invoices (three exits each).
    explicit TBaseExemplo(const std::string& nome, bool comErros = false, int tamanho = 6)
        : TBaseExemplo(nome, Opcoes(comErros, tamanho))
    {
    }
    // Any sample: the month, the seed, the schema's typing and character set of the caller's choice.
    TBaseExemplo(const std::string& nome, TOpcoesExemplo o)
    {
        FPasta = std::filesystem::temp_directory_path() /
                 ("zelvar_app_" + std::to_string(::getpid()) + "_" + nome);
        std::filesystem::remove_all(FPasta);
        std::filesystem::create_directories(FPasta);
        o.Arquivo = Banco();
        GeraBancoExemplo(o);
        EscreveArquivoConexoes(Pasta(), Banco(), "SYSDBA", "masterkey");
    }
    ~TBaseExemplo() { std::filesystem::remove_all(FPasta); }

    std::string Pasta() const { return FPasta.string(); }
    std::string Banco() const { return (FPasta / "erp.fdb").string(); }

    // Changes rows to build a case; the program itself never writes.
    void Altera(const std::vector<std::string>& comandos) const
    {
        TBancoEscrita b = TBancoEscrita::Abre(Banco());
        for (const auto& c : comandos)
            b.Executa(c);
        b.Fecha();
    }

    // The options of the tests' usual sample: March 2024, three items per document, seed 7.
    static TOpcoesExemplo Opcoes(bool comErros = false, int tamanho = 6)
    {
        TOpcoesExemplo o;
        o.Ano = 2024;
        o.Mes = 3;
        o.Tamanho = tamanho;
        o.ItensPorDocumento = 3;
        o.Semente = 7;
        o.ComErros = comErros;
        return o;
    }

private:
    std::filesystem::path FPasta;
};
