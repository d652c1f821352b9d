/*
 * Turns single values into fields that begin with the delimiter and gathers finished lines in
 * Conteudo. Text is cut or padded by UTF-8 character count, and numbers follow a mask or lose
 * their decimal comma to leave implied decimals. Add closes each line and flushes once
 * LinhasBuffer lines are held, and WriteBuffer writes them as CP1252 with CRLF endings.
 */
#include "TXTClass.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "ArquivoSaida.h"
#include "Numeros.h"
#include "Utf8.h"

namespace {
// The decimal separator of masked numbers: no regional settings to read on our platforms.
constexpr char SeparadorDecimal = ',';

} // namespace

std::string_view TrimBrancos(std::string_view s)
{
    size_t i = 0, j = s.size();
    // Control characters count as blanks too; bytes of 128 and above, such as UTF-8 continuation
    // bytes, are never trimmed.
    while (i < j && static_cast<unsigned char>(s[i]) <= 32)
        ++i;
    while (j > i && static_cast<unsigned char>(s[j - 1]) <= 32)
        --j;
    return s.substr(i, j - i);
}

std::string FormataMensagem(std::string_view Msg, std::initializer_list<std::string_view> Fmt)
{
    std::string r;
    auto arg = Fmt.begin();
    for (size_t i = 0; i < Msg.size(); ++i) {
        // A trailing '%', an unknown letter, or a placeholder with no value left is copied as it
        // stands: "%s de %s" with only "A" gives "A de %s".
        if (Msg[i] == '%' && i + 1 < Msg.size()) {
            const char t = Msg[i + 1];
            if (t == '%') {
                r += '%';
                ++i;
                continue;
            }
            if ((t == 's' || t == 'd') && arg != Fmt.end()) {
                r += *arg++;
                ++i;
                continue;
            }
        }
        r += Msg[i];
    }
    return r;
}

std::string TTXTClass::Trim(std::string_view s) const
{
    return std::string(FTrimString ? TrimBrancos(s) : s);
}

std::string TTXTClass::RFill(std::string_view Value, int Size, char Caracter) const
{
    std::string r = Trim(Value);
    const size_t len = Utf8Length(r);
    // Cuts to the first Size characters or pads on the right, and Size 0 keeps the value: "ab"
    // with Size 5 and delimiter "|" gives "|ab   ".
    if (Size > 0 && len > static_cast<size_t>(Size))
        r = std::string(Utf8Left(r, static_cast<size_t>(Size)));
    else if (Size > 0)
        r.append(static_cast<size_t>(Size) - len, Caracter);
    // The padding already uses '?', and this also turns the blanks inside the value into '?'.
    if (Caracter == '?')
        for (char& c : r)
            if (c == ' ')
                c = '?';
    return FDelimitador + r;
}

std::string TTXTClass::LFill(std::string_view Value, int Size, bool Nulo, char Caracter) const
{
    // Only a truly empty value gives a bare delimiter; a blank one is trimmed afterwards and still
    // padded.
    if (Nulo && Value.empty())
        return FDelimitador;
    std::string semDelimitador;
    std::string_view r = Value;
    // Every occurrence of the delimiter inside the value is dropped so the field cannot split the
    // line.
    if (FReplaceDelimitador && !FDelimitador.empty() && Value.find(FDelimitador) != std::string_view::npos) {
        semDelimitador.reserve(Value.size());
        for (size_t i = 0; i < Value.size();) {
            if (Value.substr(i, FDelimitador.size()) == FDelimitador)
                i += FDelimitador.size();
            else
                semDelimitador += Value[i++];
        }
        r = semDelimitador;
    }
    if (FTrimString)
        r = TrimBrancos(r);
    // Built in one buffer: this runs for every field of every line.
    std::string campo;
    campo.reserve(FDelimitador.size() + r.size() + (Size > 0 ? static_cast<size_t>(Size) : 0));
    campo += FDelimitador;
    // Pads on the left, or keeps only the leftmost Size characters: "42" with Size 5 gives "00042"
    // after the delimiter.
    if (Size > 0) {
        const size_t len = Utf8Length(r);
        if (len > static_cast<size_t>(Size))
            r = Utf8Left(r, static_cast<size_t>(Size));
        else
            campo.append(static_cast<size_t>(Size) - len, Caracter);
    }
    campo += r;
    return campo;
}

std::string TTXTClass::NumeroImplicito(const std::string& S, int Size, bool Nulo, char Caracter) const
{
    if (Nulo) {
        // The text is read back as an integer, so zero, or text LeInteiro cannot read, writes only
        // the delimiter.
        return LFill(LeInteiro(S).value_or(0), Size, Nulo, Caracter);
    }
    return LFill(std::string_view(S), Size, false, Caracter);
}

std::string TTXTClass::LFill(Currency Value, int Size, int Decimal, bool Nulo, char Caracter,
                             std::string_view Mascara) const
{
    const std::string_view m = Mascara.empty() ? std::string_view(FCurMascara) : Mascara;
    if (Nulo && Value == Currency())
        return FDelimitador;
    // Any mask other than empty or "#" formats the value with it, ignoring Size and Caracter.
    if (!m.empty() && m != "#")
        return FDelimitador + FormataMascara(Value, m, SeparadorDecimal);
    // Implied decimals: 12.5 with Decimal 2 becomes "12,50", then "1250", then is padded to Size.
    std::string s = FormataFixo(Value, Decimal, ',');
    if (Decimal > 0)
        std::erase(s, ',');
    return NumeroImplicito(s, Size, Nulo, Caracter);
}

std::string TTXTClass::LFill(double Value, int Size, int Decimal, bool Nulo, char Caracter,
                             std::string_view Mascara) const
{
    const std::string_view m = Mascara.empty() ? std::string_view(FCurMascara) : Mascara;
    if (Nulo && Value == 0)
        return FDelimitador;
    // The masked form first rounds to four places (ties to even), as money would.
    if (!m.empty() && m != "#")
        return FDelimitador + FormataMascara(Currency::FromDouble(Value), m, SeparadorDecimal);
    std::string s = FormataFixo(Value, Decimal, ',');
    if (Decimal > 0)
        std::erase(s, ',');
    return NumeroImplicito(s, Size, Nulo, Caracter);
}

std::string TTXTClass::LFill(int64_t Value, int Size, bool Nulo, char Caracter) const
{
    // Without Nulo a zero is written as "0", left-padded like any other digits.
    if (Nulo && Value == 0)
        return FDelimitador;
    return LFill(std::string_view(std::to_string(Value)), Size, false, Caracter);
}

std::string TTXTClass::LFill(TDate Value, std::string_view Mask, bool Nulo) const
{
    if (Nulo && Value.IsZero())
        return FDelimitador;
    int y, m, d;
    Value.Decode(y, m, d);
    std::string r;
    // Only lowercase "yyyy", "dd" and "mm" are replaced; any other character is copied, so
    // "dd/mm/yyyy" keeps its slashes.
    for (size_t i = 0; i < Mask.size();) {
        char buf[8];
        if (Mask.substr(i, 4) == "yyyy") {
            std::snprintf(buf, sizeof buf, "%04d", y);
            i += 4;
        } else if (Mask.substr(i, 2) == "dd") {
            std::snprintf(buf, sizeof buf, "%02d", d);
            i += 2;
        } else if (Mask.substr(i, 2) == "mm") {
            std::snprintf(buf, sizeof buf, "%02d", m);
            i += 2;
        } else {
            buf[0] = Mask[i++];
            buf[1] = 0;
        }
        r += buf;
    }
    return FDelimitador + r;
}

std::string TTXTClass::DFill(double Value, int Decimal, bool Nulo) const
{
    if (Nulo && Value == 0)
        return FDelimitador;
    return FDelimitador + FormataFixo(Value, Decimal, ',');
}

std::string TTXTClass::DFill(Currency Value, int Decimal, bool Nulo) const
{
    if (Nulo && Value == Currency())
        return FDelimitador;
    return FDelimitador + FormataFixo(Value, Decimal, ',');
}

std::string TTXTClass::VDFill(const TVariante& Value, int Decimal) const
{
    if (Value.NuloOuVazio())
        return FDelimitador;
    return DFill(Value.Numero(), Decimal, false);
}

std::string TTXTClass::VLFill(const TVariante& Value, int Size, int Decimal, char Caracter,
                              std::string_view Mascara) const
{
    if (Value.NuloOuVazio())
        return FDelimitador;
    // Unlike VDFill, a value that is not numeric raises ETXTClassErro instead of being written.
    if (!Value.EhNumero())
        throw ETXTClassErro("Parâmetro \"Value\" não possui um valor numérico.");
    return LFill(Value.Numero(), Size, Decimal, false, Caracter, Mascara);
}

int TTXTClass::Add(std::string_view AString, bool AddDelimiter)
{
    // The move overload trims, drops an empty line and keeps the copy.
    return Add(std::string(AString), AddDelimiter);
}

int TTXTClass::Add(std::string&& AString, bool AddDelimiter)
{
    if (FTrimString) {
        const std::string_view v = TrimBrancos(AString);
        if (v.size() != AString.size()) {
            const size_t inicio = static_cast<size_t>(v.data() - AString.data());
            // The tail is erased before the head so that inicio still points at the first kept
            // character.
            AString.erase(inicio + v.size());
            AString.erase(0, inicio);
        }
    }
    // An empty line, or with TrimString an all-blank one, is dropped without its closing
    // delimiter.
    if (AString.empty())
        return -1;
    if (AddDelimiter)
        AString += FDelimitador;
    FConteudo.push_back(std::move(AString));
    // The index is taken before the flush, which may clear Conteudo when LinhasBuffer is set.
    const int indice = static_cast<int>(FConteudo.size()) - 1;
    if (FLinhasBuffer > 0 && FConteudo.size() >= static_cast<size_t>(FLinhasBuffer))
        WriteBuffer();
    return indice;
}

void TTXTClass::Check(bool Condicao, std::string_view Msg) const
{
    // Without an OnError handler a failed check is silently ignored.
    if (!Condicao && FOnError)
        FOnError(std::string(Msg));
}

void TTXTClass::Check(bool Condicao, std::string_view Msg, std::initializer_list<std::string_view> Fmt) const
{
    if (!Condicao && FOnError)
        FOnError(FormataMensagem(Msg, Fmt));
}

void TTXTClass::WriteBuffer()
{
    // An output object set by SetSaida takes precedence over NomeArquivo; with neither there is
    // nowhere to write.
    if (FNomeArquivo.empty() && !FSaida)
        throw ETXTClassErro("\"NomeArquivo\" não especificado");
    std::string texto;
    size_t total = 0;
    for (const auto& l : FConteudo)
        total += l.size() + 2;
    texto.reserve(total);
    for (const auto& l : FConteudo) {
        AppendCp1252(texto, l);
        texto += "\r\n";
    }
    if (FSaida) {
        FSaida->Acrescenta(texto);
        // Lines are dropped only when buffering by count; with LinhasBuffer 0 they stay in
        // Conteudo after being written.
        if (FLinhasBuffer > 0)
            FConteudo.clear();
        return;
    }
    // Appends to an existing file, creates a missing one; never a byte-order mark.
    std::ofstream f(CaminhoUtf8(FNomeArquivo), std::ios::binary | std::ios::app);
    if (!f)
        throw std::runtime_error("Não foi possível abrir o arquivo \"" + FNomeArquivo + "\" para gravação.");
    f.write(texto.data(), static_cast<std::streamsize>(texto.size()));
    f.close();
    // Checked after close so that a failure while writing out the last bytes is reported too.
    if (!f)
        throw std::runtime_error("Erro ao gravar o arquivo \"" + FNomeArquivo + "\".");
    if (FLinhasBuffer > 0)
        FConteudo.clear();
}

void TTXTClass::LoadFromFile()
{
    if (FNomeArquivo.empty())
        throw ETXTClassErro("\"Nome do Arquivo\" não especificado");
    std::ifstream f(CaminhoUtf8(FNomeArquivo), std::ios::binary);
    if (!f)
        throw std::runtime_error("Não foi possível abrir o arquivo \"" + FNomeArquivo + "\".");
    FConteudo.clear();
    std::string linha;
    while (std::getline(f, linha)) {
        // getline splits on LF, so the CR of each CRLF ending is removed here; lines go back from
        // CP1252 to UTF-8, replacing earlier content.
        if (!linha.empty() && linha.back() == '\r')
            linha.pop_back();
        FConteudo.push_back(Cp1252ToUtf8(linha));
    }
}

void TTXTClass::Reset()
{
    FConteudo.clear();
    if (!FNomeArquivo.empty()) {
        // A file that cannot be deleted would have the new lines appended to the old ones.
        std::error_code ec;
        // The error_code form treats a missing file as nothing to delete, so only a real failure
        // throws.
        std::filesystem::remove(CaminhoUtf8(FNomeArquivo), ec);
        if (ec)
            throw std::runtime_error("Não foi possível apagar o arquivo \"" + FNomeArquivo + "\": " + ec.message());
    }
}
