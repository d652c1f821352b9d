#pragma once
// Reads of a document's row (or of one of its lines) that name the document and the file's field:
// a null where the file needs a date, a value or a code is told as a warning and the field is
// written empty or zero; a value the file cannot hold stops the run.
#include <functional>
#include <string>
#include <string_view>

#include "Consulta.h"
#include "Currency.h"
#include "Date.h"

class TLeituraDocumento {
public:
    using TAviso = std::function<void(const std::string&)>;
    // `documento` is how messages name the row ("Nota de entrada 12 (série 1, código 5)"); `registro`
    // the register whose field sizes apply.
    TLeituraDocumento(std::string documento, std::string_view registro, TAviso aviso);

    const std::string& Documento() const { return FDocumento; }

    // Reads of the current row through its columns, resolved once per statement (documents and lines
    // are read by the hundred thousand).
    // A date the file requires; null warns and leaves the field empty.
    TDate Data(const TCampo& coluna, std::string_view campo) const;
    // A value the file requires; null warns and writes zero.
    Currency Valor(const TCampo& coluna, std::string_view campo) const;
    // A value the file may leave at zero: null is zero without a word.
    Currency ValorOuZero(const TCampo& coluna, std::string_view campo) const;
    // The columns a document's total is made of: goods less discount plus IPI, ST, freight,
    // insurance and other expenses.
    struct TPartes {
        const TCampo &Mercadorias, &Desconto, &Ipi, &St, &Frete, &Seguro, &Outras;
    };
    // The document's value (VL_DOC): the total the ERP keeps for it, the NF-e's own. A null total warns
    // and writes the sum of the parts; a total other than that sum is written and told.
    Currency Total(const TCampo& total, const TPartes& partes) const;
    // A quantity the file requires, as the register holds it.
    double Quantidade(const TCampo& coluna, std::string_view campo) const;
    // A numeric code (CFOP, NUM_DOC) the file requires: null warns and leaves it empty; other than
    // digits, or more of them than the field holds, stops the run.
    std::string Numero(const TCampo& coluna, std::string_view campo) const;

    // Stops the run naming the document and the field.
    [[noreturn]] void Falha(std::string_view campo, const std::string& motivo) const;

private:
    bool Nulo(const TCampo& coluna, std::string_view campo, std::string_view escrito) const;
    Currency LeValor(const TCampo& coluna, std::string_view campo) const;

    std::string FDocumento;
    std::string_view FRegistro;
    TAviso FAviso;
};
