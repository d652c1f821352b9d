#pragma once
// A message buffer laid out by a Firebird metadata description: parameters are written into it
// converted to the type the statement declares, rows are read from it field by field.
#include "Currency.h"
#include "Date.h"
#include "FbCliente.h"
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct TDescricaoCampoFb {
    std::string Nome;       // the column alias as the statement reports it
    unsigned Tipo = 0;      // SQL_xxx without the nullable bit
    int SubTipo = 0;
    int Escala = 0;
    unsigned Tamanho = 0;   // bytes
    unsigned Posicao = 0;
    unsigned PosicaoNulo = 0;
};

// Day serials from 30/12/1899 against Firebird's day count from 17/11/1858.
constexpr int DiasEntreEpocasFb = 15018;

class TMensagemFb {
public:
    explicit TMensagemFb(fb::IMessageMetadata* metadados);

    fb::IMessageMetadata* Metadados() const { return FMetadados.get(); }
    unsigned char* Buffer() { return FBuffer.data(); }
    const unsigned char* Buffer() const { return FBuffer.data(); }
    const std::vector<TDescricaoCampoFb>& Campos() const { return FCampos; }

    void DefineNulo(unsigned i);
    void DefineInteiro(unsigned i, int64_t valor);
    void DefineTexto(unsigned i, std::string_view valor);
    void DefineData(unsigned i, TDate data, int segundosDoDia = 0);
    void DefineMoeda(unsigned i, Currency valor);
    void DefineReal(unsigned i, double valor);

    bool Nulo(unsigned i) const;
    int64_t Inteiro(unsigned i) const;   // SHORT, LONG, INT64 or BOOLEAN as stored (unscaled)
    double Real(unsigned i) const;       // FLOAT or DOUBLE
    TDate Data(unsigned i) const;        // DATE or the day of a TIMESTAMP
    std::string_view Texto(unsigned i) const; // VARYING or TEXT bytes

private:
    template <class T> T Le(unsigned i) const;
    template <class T> void Grava(unsigned i, T valor);
    void MarcaPresente(unsigned i);

    fb::Ptr<fb::IMessageMetadata> FMetadados;
    std::vector<TDescricaoCampoFb> FCampos;
    std::vector<unsigned char> FBuffer;
};

// Describes every field of a metadata object (names, types, offsets).
std::vector<TDescricaoCampoFb> DescreveCampos(fb::IMessageMetadata* metadados);
