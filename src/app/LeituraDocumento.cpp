/*
 * Reads the columns of one document's database row so that every message names the document and
 * the file field. Nulo is the shared null check: it reports the null through the optional callback
 * and tells the caller to substitute empty or zero. Falha throws a runtime_error. Data, Valor,
 * Numero and Total are built on these two. Total also sums the component columns and warns when
 * the stored total differs. Numero checks the digit count against the field size found in the EFD
 * layout for the register given at construction.
 */
#include "LeituraDocumento.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "LayoutEFD.h"
#include "Numeros.h"
#include "TXTClass.h"
#include "Utf8.h"

namespace {
// The largest amount a Currency holds (int64 in ten-thousandths): beyond it the value would wrap.
constexpr double MaiorValor = 922337203685477.0;

// Writes the rejected amount with two decimals, only for LeValor's message.
std::string Texto(double v)
{
    char texto[64];
    std::snprintf(texto, sizeof texto, "%.2f", v);
    return texto;
}
} // namespace

// FRegistro keeps only a view of registro, so the caller's text must outlive this object. aviso
// may be empty, and then nulls and differing totals go unreported.
TLeituraDocumento::TLeituraDocumento(std::string documento, std::string_view registro, TAviso aviso)
    : FDocumento(std::move(documento)), FRegistro(registro), FAviso(std::move(aviso))
{
}

void TLeituraDocumento::Falha(std::string_view campo, const std::string& motivo) const
{
    throw std::runtime_error(FDocumento + ": " + std::string(campo) + " " + motivo +
                             ". Corrija o documento no ERP e gere o arquivo de novo.");
}

// Returns true for a null so the caller substitutes its default. escrito is used only in the
// warning, to say what the file gets instead.
bool TLeituraDocumento::Nulo(const TCampo& coluna, std::string_view campo, std::string_view escrito) const
{
    if (!coluna.IsNull())
        return false;
    if (FAviso)
        FAviso(FDocumento + ": " + std::string(campo) + " não informado no ERP; escrito " + std::string(escrito) +
               " no arquivo.");
    return true;
}

TDate TLeituraDocumento::Data(const TCampo& coluna, std::string_view campo) const
{
    if (Nulo(coluna, campo, "vazio"))
        return {};
    TDate data;
    try {
        // A failed conversion is rethrown through Falha with the library's message attached, so
        // the message names the field.
        data = coluna.AsDate();
    } catch (const std::exception& e) {
        Falha(campo, std::string("não é uma data: ") + e.what());
    }
    // The file writes ddmmyyyy: a year of more than four digits cannot be written.
    int ano, mes, dia;
    data.Decode(ano, mes, dia);
    // A date that converted still needs a year from 1 to 9999 to fit the eight characters.
    if (ano < 1 || ano > 9999)
        Falha(campo, "com ano " + std::to_string(ano) + ", que o arquivo não comporta (ddmmaaaa)");
    return data;
}

Currency TLeituraDocumento::LeValor(const TCampo& c, std::string_view campo) const
{
    try {
        // The magnitude is checked as a double before AsCurrency: 1e15 is rejected and
        // 922337203685477 passes. Only std::invalid_argument becomes a field message. The
        // runtime_error from Falha is not caught here and propagates.
        if (const double v = c.AsFloat(); std::fabs(v) > MaiorValor)
            Falha(campo, Texto(v) + " maior que o valor que o arquivo comporta");
        return c.AsCurrency();
    } catch (const std::invalid_argument& e) {
        Falha(campo, std::string("não é um valor: ") + e.what());
    }
}

Currency TLeituraDocumento::Valor(const TCampo& coluna, std::string_view campo) const
{
    return Nulo(coluna, campo, "0,00") ? Currency() : LeValor(coluna, campo);
}

Currency TLeituraDocumento::ValorOuZero(const TCampo& coluna, std::string_view campo) const
{
    return coluna.IsNull() ? Currency() : LeValor(coluna, campo);
}

Currency TLeituraDocumento::Total(const TCampo& total, const TPartes& p) const
{
    Currency partes;
    // Null parts count as zero without a warning, and the discount is subtracted. Goods 100,
    // discount 10, IPI 5 and the rest null give 95.
    for (const TCampo* c : {&p.Mercadorias, &p.Ipi, &p.St, &p.Frete, &p.Seguro, &p.Outras})
        partes += ValorOuZero(*c, "VL_DOC");
    partes -= ValorOuZero(p.Desconto, "VL_DESC");
    // For a null total, the function warns and returns the computed sum, 95 in the example above.
    if (Nulo(total, "VL_DOC (total do documento)", "a soma das suas partes (" + FormataFixo(partes, 2) + ")"))
        return partes;
    const Currency valor = LeValor(total, "VL_DOC");
    // A total that is present is written as read, even when it differs from the sum; the
    // difference only produces a warning.
    if (valor != partes && FAviso)
        FAviso(FDocumento + ": o total do documento no ERP (" + FormataFixo(valor, 2) +
               ") difere da soma das suas partes (" + FormataFixo(partes, 2) +
               ": mercadorias - desconto + IPI + ST + frete + seguro + outras despesas); o arquivo leva o total do "
               "ERP em VL_DOC. Confira os valores do documento.");
    return valor;
}

double TLeituraDocumento::Quantidade(const TCampo& coluna, std::string_view campo) const
{
    // Goes through Valor, so a null quantity warns with "0,00", and the value passes through
    // Currency before becoming a double.
    return Valor(coluna, campo).ToDouble();
}

std::string TLeituraDocumento::Numero(const TCampo& coluna, std::string_view campo) const
{
    if (Nulo(coluna, campo, "vazio"))
        return {};
    // Read by meaning: a CFOP kept as "5.102" is 5102.
    std::string texto(TrimBrancos(coluna.AsString()));
    std::erase(texto, '.');
    // A text made only of dots, or blank, becomes empty and is rejected like any text that is not
    // digits.
    if (texto.empty() || texto.find_first_not_of("0123456789") != std::string::npos)
        Falha(campo, "\"" + texto + "\" não é um número");
    // When the register is not in the layout, or the field is missing from it or has size 0, no
    // length check is made.
    const TRegistroLayout* registro = ProcuraLayout(efd::LayoutEFD(), FRegistro);
    for (const TCampoLayout& c : registro ? registro->Campos : std::span<const TCampoLayout>())
        if (c.Nome == campo && c.Tamanho > 0 && Utf8Length(texto) > static_cast<size_t>(c.Tamanho))
            Falha(campo, "\"" + texto + "\" tem mais algarismos que os " + std::to_string(c.Tamanho) +
                             " que o arquivo comporta");
    return texto;
}
