#pragma once
// A writing session on a database file of our own (the sample ERP database, test databases):
// creation with the embedded engine, DDL, and prepared inserts. The generator's program never
// goes through here: it reads through TConexao only.
#include "ConjuntoCaracteres.h"
#include "Currency.h"
#include "Date.h"
#include "FbCliente.h"
#include "MensagemFb.h"
#include <memory>
#include <string>
#include <string_view>

class TBancoEscrita {
public:
    // A new database file whose text is of `conjunto` (UTF8, WIN1252, ISO8859_1 or NONE: text held as
    // the Windows program that owns such a database writes it, in Windows-1252); fails when the file exists.
    // `dialeto` 1 makes a database of the old dialect (DATE a TIMESTAMP, NUMERIC a DOUBLE PRECISION).
    static TBancoEscrita Cria(const std::string& arquivo, std::string_view conjunto = "UTF8", unsigned dialeto = 3);
    static TBancoEscrita Abre(const std::string& arquivo);

    // Text as this session sends it: UTF-8, or Windows-1252 bytes on a database without a character set.
    std::string TextoDoBanco(std::string_view utf8) const;

    // Runs a statement without result rows (DDL or DML) in the current transaction.
    void Executa(const std::string& sql);
    // Commits the current work and starts a new transaction.
    void Confirma();
    // Commits and detaches.
    void Fecha();

    fb::IAttachment* Anexo() const { return FAnexo.get(); }
    fb::ITransaction* Transacao() const { return FTransacao.get(); }

private:
    TBancoEscrita() = default;
    void IniciaTransacao();

    fb::TAnexo FAnexo;
    fb::TTransacao FTransacao;
    TLeituraTexto FLeitura = TLeituraTexto::Utf8;
    unsigned FDialeto = 3;

    friend class TInsercao;
};

// An INSERT (or any statement with parameters and no rows) prepared once; values are given in
// parameter order and the row is sent by Executa.
class TInsercao {
public:
    TInsercao(TBancoEscrita& banco, std::string sql);

    TInsercao& Nulo();
    TInsercao& Inteiro(int64_t valor);
    TInsercao& Texto(std::string_view valor);
    TInsercao& Moeda(Currency valor);
    TInsercao& Data(TDate data, int segundosDoDia = 0);
    void Executa();

private:
    unsigned Proxima();

    TBancoEscrita& FBanco;
    std::string FSQL;
    fb::TComando FComando;
    std::unique_ptr<TMensagemFb> FEntrada;
    unsigned FPosicao = 0;
};
