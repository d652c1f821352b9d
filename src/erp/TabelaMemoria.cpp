/*
 * Keeps a query's rows column by column. Each TColunaMemoria holds one null flag per row and, by
 * its Tipo, one entry per row in either Numeros or Textos, and every read indexes those vectors by
 * row, so they must stay the same length. The As* readers convert a cell of any stored type into
 * the type asked for, reading null as zero, empty text or a default value. GravaLinha and LeLinha
 * move one row at a time to and from a temporary file; LeLinha appends, so a caller empties the
 * rows first when it wants only the row just read.
 */
#include "TabelaMemoria.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace {

// Compares lengths first, then byte by byte through std::toupper. The cast to unsigned char keeps
// bytes above 127 out of toupper's undefined negative range, and only letters the current locale
// folds compare equal across case.
bool MesmoNome(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
        return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
    });
}

// Trims only the space character, not tabs or line breaks, so a text starting with a tab still
// fails in AsInteger.
std::string_view SemBrancos(std::string_view s)
{
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

double PotenciaDeDez(int expoente)
{
    return std::pow(10.0, expoente);
}

} // namespace

// Keeps Nome, Tipo and Escala, so the column can be filled again under the same definition.
void TColunaMemoria::Limpa()
{
    // Release the memory too: a closed query should not keep a large month alive.
    std::vector<int64_t>().swap(Numeros);
    std::vector<std::string>().swap(Textos);
    std::vector<char>().swap(Nulos);
}

void TTabelaMemoria::Define(std::vector<TColunaMemoria> colunas)
{
    FColunas = std::move(colunas);
    FLinhas = 0;
}

void TTabelaMemoria::Limpa()
{
    for (auto& c : FColunas)
        c.Limpa();
    FLinhas = 0;
}

void TTabelaMemoria::EsvaziaLinhas()
{
    for (auto& c : FColunas) {
        c.Numeros.clear();
        c.Textos.clear();
        c.Nulos.clear();
    }
    FLinhas = 0;
}

namespace {

// A row on disk: its size, then per column a null flag and, when not null, the value (text: size
// and bytes). Read and written whole: one call per row.
template <typename T>
void Acrescenta(std::string& destino, const T& valor)
{
    destino.append(reinterpret_cast<const char*>(&valor), sizeof valor);
}

// Uses memcpy rather than a cast read, so a value may start at any offset of the buffer. Throws
// before reading past the end, which also catches a size prefix that promises more than the row
// holds.
template <typename T>
T Extrai(std::string_view& origem)
{
    if (origem.size() < sizeof(T))
        throw std::runtime_error("arquivo temporário das linhas incompleto");
    T valor;
    std::memcpy(&valor, origem.data(), sizeof valor);
    origem.remove_prefix(sizeof valor);
    return valor;
}

} // namespace

// Writes bytes in the machine's own representation and order, so only LeLinha with the same column
// list can read them back. Building the whole record first lets one size prefix lead it.
void TTabelaMemoria::GravaLinha(std::FILE* arquivo, int linha) const
{
    std::string registro;
    for (const auto& c : FColunas) {
        const char nulo = c.Nulos[linha];
        Acrescenta(registro, nulo);
        if (nulo)
            continue;
        if (c.Tipo == TTipoCampo::Texto) {
            const std::string& texto = c.Textos[linha];
            Acrescenta(registro, static_cast<uint32_t>(texto.size()));
            registro += texto;
        } else
            Acrescenta(registro, c.Numeros[linha]);
    }
    const auto tamanho = static_cast<uint32_t>(registro.size());
    if (std::fwrite(&tamanho, sizeof tamanho, 1, arquivo) != 1 ||
        std::fwrite(registro.data(), registro.size(), 1, arquivo) != 1)
        throw std::runtime_error("não foi possível gravar o arquivo temporário das linhas (disco cheio?)");
}

// A size that cannot be read means the end of the file; a short body or field throws. A null text
// still gets an empty string and a null number a 0, so each vector keeps one entry per row.
bool TTabelaMemoria::LeLinha(std::FILE* arquivo)
{
    uint32_t tamanho = 0;
    if (std::fread(&tamanho, sizeof tamanho, 1, arquivo) != 1)
        return false;
    // resize reuses FLeitura's capacity across rows. A zero size skips fread because there are no
    // bytes to read.
    FLeitura.resize(tamanho);
    if (tamanho > 0 && std::fread(FLeitura.data(), tamanho, 1, arquivo) != 1)
        throw std::runtime_error("arquivo temporário das linhas incompleto");
    std::string_view origem(FLeitura);
    for (auto& c : FColunas) {
        const char nulo = Extrai<char>(origem);
        c.Nulos.push_back(nulo);
        if (c.Tipo == TTipoCampo::Texto) {
            if (nulo) {
                c.Textos.emplace_back();
                continue;
            }
            const uint32_t n = Extrai<uint32_t>(origem);
            if (origem.size() < n)
                throw std::runtime_error("arquivo temporário das linhas incompleto");
            c.Textos.emplace_back(origem.substr(0, n));
            origem.remove_prefix(n);
        } else
            c.Numeros.push_back(nulo ? 0 : Extrai<int64_t>(origem));
    }
    ++FLinhas;
    return true;
}

// Searches linearly, so when two columns share a name the first one wins.
int TTabelaMemoria::IndiceDe(std::string_view nome) const
{
    for (size_t i = 0; i < FColunas.size(); ++i)
        if (MesmoNome(FColunas[i].Nome, nome))
            return static_cast<int>(i);
    return -1;
}

bool TTabelaMemoria::IsNull(int coluna, int linha) const
{
    return FColunas[coluna].Nulos[linha] != 0;
}

// A negative scale puts the point that many digits from the right, padding with zeros: (5, -2)
// pads "5" to "005" and gives "0.05", and (-5, -2) gives "-0.05". A scale of 0 or more returns the
// integer unchanged.
std::string TextoDecimal(int64_t valor, int escala)
{
    if (escala >= 0)
        return std::to_string(valor);
    const int casas = -escala;
    std::string digitos = std::to_string(valor < 0 ? -valor : valor);
    if (static_cast<int>(digitos.size()) <= casas)
        digitos.insert(0, casas + 1 - digitos.size(), '0');
    digitos.insert(digitos.size() - casas, 1, '.');
    return valor < 0 ? "-" + digitos : digitos;
}

std::string TTabelaMemoria::AsString(int coluna, int linha) const
{
    const auto& c = FColunas[coluna];
    // A null cell reads the same as an empty text; IsNull tells them apart.
    if (c.Nulos[linha])
        return {};
    switch (c.Tipo) {
    case TTipoCampo::Texto: return c.Textos[linha];
    case TTipoCampo::Inteiro: return std::to_string(c.Numeros[linha]);
    case TTipoCampo::Decimal: return TextoDecimal(c.Numeros[linha], c.Escala);
    case TTipoCampo::Data: return TDate::FromSerial(static_cast<int32_t>(c.Numeros[linha])).ToText();
    // std::to_string prints six decimals, so 1.5 gives "1.500000".
    case TTipoCampo::Real: return std::to_string(std::bit_cast<double>(c.Numeros[linha]));
    }
    return {};
}

int64_t TTabelaMemoria::AsInteger(int coluna, int linha) const
{
    const auto& c = FColunas[coluna];
    if (c.Nulos[linha])
        return 0;
    switch (c.Tipo) {
    case TTipoCampo::Inteiro:
    case TTipoCampo::Data: return c.Numeros[linha];
    case TTipoCampo::Decimal: return AsCurrency(coluna, linha).Raw() / Currency::Escala;
    // The cast drops the fraction toward zero: 2.7 gives 2 and -2.7 gives -2.
    case TTipoCampo::Real: return static_cast<int64_t>(std::bit_cast<double>(c.Numeros[linha]));
    // Spaces around the number are allowed and nothing else, since from_chars must consume every
    // character: " 42 " gives 42, while "4.2", "+4" or an empty text throw.
    case TTipoCampo::Texto: {
        const std::string_view t = SemBrancos(c.Textos[linha]);
        int64_t valor = 0;
        const auto [fim, erro] = std::from_chars(t.data(), t.data() + t.size(), valor);
        if (erro != std::errc() || fim != t.data() + t.size())
            throw std::invalid_argument("'" + c.Textos[linha] + "' não é um número inteiro válido (" + c.Nome + ")");
        return valor;
    }
    }
    return 0;
}

Currency TTabelaMemoria::AsCurrency(int coluna, int linha) const
{
    const auto& c = FColunas[coluna];
    if (c.Nulos[linha])
        return {};
    switch (c.Tipo) {
    case TTipoCampo::Decimal: return Currency::FromScaled(c.Numeros[linha], -c.Escala);
    case TTipoCampo::Inteiro:
    case TTipoCampo::Data: return Currency::FromRaw(c.Numeros[linha] * Currency::Escala);
    case TTipoCampo::Real: return Currency::FromDouble(std::bit_cast<double>(c.Numeros[linha]));
    case TTipoCampo::Texto: return Currency::FromString(SemBrancos(c.Textos[linha]));
    }
    return {};
}

double TTabelaMemoria::AsFloat(int coluna, int linha) const
{
    const auto& c = FColunas[coluna];
    if (c.Nulos[linha])
        return 0;
    switch (c.Tipo) {
    // Scales by a power of ten: 12340 at scale -4 gives 12340 × 0.0001 = 1.234.
    case TTipoCampo::Decimal: return static_cast<double>(c.Numeros[linha]) * PotenciaDeDez(c.Escala);
    case TTipoCampo::Real: return std::bit_cast<double>(c.Numeros[linha]);
    // Text goes through Currency::FromString first, so it is parsed the way AsCurrency parses it.
    case TTipoCampo::Texto: return AsCurrency(coluna, linha).ToDouble();
    default: return static_cast<double>(c.Numeros[linha]);
    }
}

TDate TTabelaMemoria::AsDate(int coluna, int linha) const
{
    const auto& c = FColunas[coluna];
    if (c.Nulos[linha])
        return {};
    // Only Data and Inteiro hold a date serial, and Texto is parsed; Decimal and Real throw.
    switch (c.Tipo) {
    case TTipoCampo::Data:
    case TTipoCampo::Inteiro: return TDate::FromSerial(static_cast<int32_t>(c.Numeros[linha]));
    case TTipoCampo::Texto: return TDate::FromText(SemBrancos(c.Textos[linha]));
    default: throw std::invalid_argument("O campo " + c.Nome + " não contém uma data");
    }
}
