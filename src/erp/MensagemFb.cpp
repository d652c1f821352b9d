/*
 * Wraps a Firebird message buffer. DescreveCampos reads each field's type, scale, length and
 * offsets once, and TMensagemFb keeps them beside a zeroed buffer of the message's length. The
 * Define setters convert a program value to the column's declared type, write its bytes at the
 * field's offset and clear its null indicator. Integers, money and text fall back on one another,
 * so a value can go into a column typed within another family. The readers copy bytes out at the
 * same offsets and ignore the null indicator, which Nulo reads separately.
 */
#include "MensagemFb.h"

#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace {

// Ten to the power expoente by repeated multiplication; 1 for zero or a negative exponent, and
// int64_t holds results only up to 18.
int64_t PotenciaDeDez(int expoente)
{
    int64_t p = 1;
    for (int i = 0; i < expoente; ++i)
        p *= 10;
    return p;
}

// Clears the low bit, Firebird's nullable flag, so a field compares equal to the SQL_ constants
// whether or not it accepts null.
unsigned TipoSemNulo(unsigned tipo)
{
    return tipo & ~1u;
}

} // namespace

std::vector<TDescricaoCampoFb> DescreveCampos(fb::IMessageMetadata* metadados)
{
    fb::TStatus status;
    const unsigned total = metadados->getCount(status.get());
    std::vector<TDescricaoCampoFb> campos(total);
    for (unsigned i = 0; i < total; ++i) {
        auto& c = campos[i];
        const char* alias = metadados->getAlias(status.get(), i);
        // Takes the alias from the select list, or the field name when the alias is null or empty.
        c.Nome = alias && *alias ? alias : metadados->getField(status.get(), i);
        c.Tipo = TipoSemNulo(metadados->getType(status.get(), i));
        c.SubTipo = metadados->getSubType(status.get(), i);
        c.Escala = metadados->getScale(status.get(), i);
        c.Tamanho = metadados->getLength(status.get(), i);
        c.Posicao = metadados->getOffset(status.get(), i);
        c.PosicaoNulo = metadados->getNullOffset(status.get(), i);
    }
    return campos;
}

TMensagemFb::TMensagemFb(fb::IMessageMetadata* metadados)
{
    // Adds a reference before FMetadados takes the pointer, so the caller keeps its own.
    metadados->addRef();
    FMetadados.reset(metadados);
    fb::TStatus status;
    FCampos = DescreveCampos(metadados);
    // Zero-filled, so every null indicator starts at 0, which Nulo reads as present.
    FBuffer.assign(metadados->getMessageLength(status.get()), 0);
}

template <class T>
T TMensagemFb::Le(unsigned i) const
{
    T valor;
    // Copied with memcpy so the read does not depend on the offset's alignment for T.
    std::memcpy(&valor, FBuffer.data() + FCampos[i].Posicao, sizeof valor);
    return valor;
}

template <class T>
void TMensagemFb::Grava(unsigned i, T valor)
{
    std::memcpy(FBuffer.data() + FCampos[i].Posicao, &valor, sizeof valor);
    // Every typed write marks the field present; only DefineNulo sets it null.
    MarcaPresente(i);
}

void TMensagemFb::MarcaPresente(unsigned i)
{
    const int16_t presente = 0;
    std::memcpy(FBuffer.data() + FCampos[i].PosicaoNulo, &presente, sizeof presente);
}

void TMensagemFb::DefineNulo(unsigned i)
{
    // Firebird's indicator: 0 present, -1 null.
    const int16_t nulo = -1;
    std::memcpy(FBuffer.data() + FCampos[i].PosicaoNulo, &nulo, sizeof nulo);
}

void TMensagemFb::DefineInteiro(unsigned i, int64_t valor)
{
    const auto& c = FCampos.at(i);
    // Integers go into scaled columns as whole units: at scale -2, 7 is stored as 700. Floating
    // and text columns take the unscaled value.
    const int64_t escalado = c.Escala < 0 ? valor * PotenciaDeDez(-c.Escala) : valor;
    switch (c.Tipo) {
    case SQL_SHORT: Grava(i, static_cast<int16_t>(escalado)); break;
    case SQL_LONG: Grava(i, static_cast<int32_t>(escalado)); break;
    case SQL_INT64: Grava(i, escalado); break;
    case SQL_DOUBLE: Grava(i, static_cast<double>(valor)); break;
    case SQL_FLOAT: Grava(i, static_cast<float>(valor)); break;
    case SQL_BOOLEAN: Grava(i, static_cast<unsigned char>(valor != 0)); break;
    case SQL_VARYING:
    case SQL_TEXT: DefineTexto(i, std::to_string(valor)); break;
    default: throw std::invalid_argument("Parâmetro " + std::to_string(i) + " não aceita um número inteiro");
    }
}

void TMensagemFb::DefineMoeda(unsigned i, Currency valor)
{
    const auto& c = FCampos.at(i);
    switch (c.Tipo) {
    case SQL_SHORT:
    case SQL_LONG:
    case SQL_INT64: {
        // Raw money has four decimals; move it to the column's scale, rounding half away from zero.
        const int casas = -c.Escala;
        int64_t v = valor.Raw();
        if (casas >= 4) {
            v *= PotenciaDeDez(casas - 4);
        } else {
            const int64_t divisor = PotenciaDeDez(4 - casas);
            const int64_t resto = v % divisor;
            v /= divisor;
            if (2 * std::llabs(resto) >= divisor)
                v += resto > 0 ? 1 : -1;
        }
        if (c.Tipo == SQL_SHORT) Grava(i, static_cast<int16_t>(v));
        else if (c.Tipo == SQL_LONG) Grava(i, static_cast<int32_t>(v));
        else Grava(i, v);
        break;
    }
    case SQL_DOUBLE: Grava(i, valor.ToDouble()); break;
    case SQL_VARYING:
    case SQL_TEXT: DefineTexto(i, valor.ToString()); break;
    default: throw std::invalid_argument("Parâmetro " + std::to_string(i) + " não aceita um valor decimal");
    }
}

void TMensagemFb::DefineReal(unsigned i, double valor)
{
    const auto& c = FCampos.at(i);
    // Floating columns take the double as is; other types go through Currency and DefineMoeda's
    // rounding.
    if (c.Tipo == SQL_DOUBLE)
        Grava(i, valor);
    else if (c.Tipo == SQL_FLOAT)
        Grava(i, static_cast<float>(valor));
    else
        DefineMoeda(i, Currency::FromDouble(valor));
}

void TMensagemFb::DefineTexto(unsigned i, std::string_view valor)
{
    const auto& c = FCampos.at(i);
    if (c.Tipo == SQL_VARYING) {
        // The limit is in bytes, as c.Tamanho is, so a multi-byte character counts once per byte.
        if (valor.size() > c.Tamanho)
            throw std::length_error("Texto de " + std::to_string(valor.size()) + " bytes excede a coluna " + c.Nome);
        // VARCHAR layout: a 16-bit length, then the bytes; the field's remaining bytes are left as
        // they were.
        const auto tamanho = static_cast<uint16_t>(valor.size());
        unsigned char* destino = FBuffer.data() + c.Posicao;
        std::memcpy(destino, &tamanho, sizeof tamanho);
        std::memcpy(destino + sizeof tamanho, valor.data(), valor.size());
        MarcaPresente(i);
    } else if (c.Tipo == SQL_TEXT) {
        if (valor.size() > c.Tamanho)
            throw std::length_error("Texto de " + std::to_string(valor.size()) + " bytes excede a coluna " + c.Nome);
        unsigned char* destino = FBuffer.data() + c.Posicao;
        // CHAR is padded with spaces to its full declared length.
        std::memset(destino, ' ', c.Tamanho);
        std::memcpy(destino, valor.data(), valor.size());
        MarcaPresente(i);
    } else if (c.Tipo == SQL_SHORT || c.Tipo == SQL_LONG || c.Tipo == SQL_INT64 || c.Tipo == SQL_DOUBLE ||
               c.Tipo == SQL_FLOAT) {
        // A code kept as a number: its digits; no digits at all is no value.
        std::string_view digitos = valor;
        // Only trailing spaces, as a CHAR code carries them, are dropped before the digits go
        // through Currency::FromString.
        while (!digitos.empty() && digitos.back() == ' ')
            digitos.remove_suffix(1);
        if (digitos.empty())
            DefineNulo(i);
        else
            DefineMoeda(i, Currency::FromString(digitos));
    } else {
        throw std::invalid_argument("Parâmetro " + std::to_string(i) + " não aceita texto");
    }
}

void TMensagemFb::DefineData(unsigned i, TDate data, int segundosDoDia)
{
    const auto& c = FCampos.at(i);
    // Moves TDate's serial to Firebird's day numbering by DiasEntreEpocasFb.
    const ISC_DATE dia = data.Serial() + DiasEntreEpocasFb;
    if (c.Tipo == SQL_TYPE_DATE) {
        Grava(i, dia);
    } else if (c.Tipo == SQL_TIMESTAMP) {
        // ISC_TIME counts ten-thousandths of a second, so 3600 seconds is stored as 36000000.
        ISC_TIMESTAMP ts{dia, static_cast<ISC_TIME>(segundosDoDia) * ISC_TIME_SECONDS_PRECISION};
        Grava(i, ts);
    } else if (c.Tipo == SQL_VARYING || c.Tipo == SQL_TEXT) {
        // Text columns get TDate's text form; the time of day is dropped.
        DefineTexto(i, data.ToText());
    } else {
        throw std::invalid_argument("Parâmetro " + std::to_string(i) + " não aceita uma data");
    }
}

bool TMensagemFb::Nulo(unsigned i) const
{
    int16_t indicador;
    std::memcpy(&indicador, FBuffer.data() + FCampos[i].PosicaoNulo, sizeof indicador);
    return indicador != 0;
}

int64_t TMensagemFb::Inteiro(unsigned i) const
{
    // The scale is not applied: a scale -2 column holding 12,34 reads as 1234. Any other type
    // reads as 0.
    switch (FCampos[i].Tipo) {
    case SQL_SHORT: return Le<int16_t>(i);
    case SQL_LONG: return Le<int32_t>(i);
    case SQL_INT64: return Le<int64_t>(i);
    case SQL_BOOLEAN: return Le<unsigned char>(i);
    case SQL_TYPE_TIME: return Le<ISC_TIME>(i);
    default: return 0;
    }
}

double TMensagemFb::Real(unsigned i) const
{
    // Every type other than FLOAT is read as a double.
    return FCampos[i].Tipo == SQL_FLOAT ? Le<float>(i) : Le<double>(i);
}

TDate TMensagemFb::Data(unsigned i) const
{
    // A TIMESTAMP starts with its ISC_DATE, so both kinds read the same way.
    return TDate::FromSerial(Le<ISC_DATE>(i) - DiasEntreEpocasFb);
}

std::string_view TMensagemFb::Texto(unsigned i) const
{
    const auto& c = FCampos[i];
    const auto* origem = reinterpret_cast<const char*>(FBuffer.data() + c.Posicao);
    if (c.Tipo == SQL_VARYING) {
        uint16_t tamanho;
        std::memcpy(&tamanho, origem, sizeof tamanho);
        // The view points into the buffer, so a later write to this field changes what it shows.
        return {origem + sizeof tamanho, tamanho};
    }
    // CHAR returns its full declared length, padding spaces included.
    return {origem, c.Tamanho};
}
