/*
 * Builds one register's line from values bound to its layout rows, and checks them on the way.
 * LigaLayout binds a register class's members to the layout's fields, and a TLinhaRegistro holds
 * the line's fields as TValorCampo slots. AjustaTextos cleans, trims, warns on and cuts each text,
 * and ConfereCodigosObrigatorios reports empty required codes. AcrescentaCampo then appends each
 * field, handing the harder forms to FormataCampo. Texts made for a line are kept by Guarda until
 * a later line reuses their slot.
 */
#include "EscritaRegistro.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <utility>

#include "Utf8.h"

bool TValorCampo::Vazio() const
{
    // A text of blanks only counts as empty; dates, money, reals and optional numbers are never
    // empty here.
    switch (Tipo) {
    case TTipoValor::Texto: return TrimBrancos(Texto).empty();
    case TTipoValor::Inteiro: return Inteiro == 0;
    default: return false;
    }
}

TValorCampo& TLinhaRegistro::Adiciona(const TCampoLayout& c)
{
    // The slots are a fixed array reused line after line, so a layout with more fields is a fault
    // of the tables.
    if (FQuantidade == Maximo)
        throw std::logic_error("registro com campos demais: " + std::string(c.Nome));
    // Only what every field sets: the value itself is read next, and its type says which one it is.
    TValorCampo& v = FCampos[FQuantidade++];
    v.Layout = &c;
    v.Formato = c.Formato;
    // A mask set by a hook on this slot in an earlier line must not carry over.
    v.Mascara = {};
    return v;
}

TValorCampo* TLinhaRegistro::Procura(std::string_view nome)
{
    // A linear search by layout name that returns the first match; only fields written in this
    // layout and period are in the line.
    for (size_t i = 0; i < FQuantidade; ++i)
        if (FCampos[i].Layout->Nome == nome)
            return &FCampos[i];
    return nullptr;
}

TValorCampo& TLinhaRegistro::operator[](std::string_view nome)
{
    TValorCampo* v = Procura(nome);
    if (!v)
        throw std::logic_error("campo fora do leiaute: " + std::string(nome));
    return *v;
}

std::string_view TLinhaRegistro::Guarda(std::string texto)
{
    // The strings are reused line after line: no allocation once the longest line was seen.
    if (FTextosGuardados == FTextos.size())
        FTextos.emplace_back();
    // The slot's string from an earlier line is replaced; a deque does not move its elements when
    // it grows, so this line's views stay valid.
    FTextos[FTextosGuardados] = std::move(texto);
    return FTextos[FTextosGuardados++];
}

namespace {
// The members whose name differs from the layout field they hold: a name the language or the
// register classes' first users spelt otherwise. Every other member bears its field's name.
constexpr std::pair<std::string_view, std::string_view> NomesDiferentes[] = {
    {"ENDERECO", "END"},
    {"CHV_DOCe", "CHV_DOCE"},
    {"FIN_DOCe", "FIN_DOCE"},
    {"CHV_DOCe_REF", "CHV_DOCE_REF"},
    {"TP_CT_e", "TP_CT_E"},
    {"NUM_DOC__IMP", "NUM_DOC_IMP"},
    {"ALIQ_PIS_PERC", "ALIQ_PIS"},
    {"ALIQ_COFINS_PERC", "ALIQ_COFINS"},
    {"IND_TIPO_LEIAUTE", "IND_TP_LEIAUTE"},
};
} // namespace

bool MesmoCampo(std::string_view membro, std::string_view campo)
{
    // The pair is matched in order, member first: a member ENDERECO holds the field END, but a
    // member END does not hold a field ENDERECO.
    return membro == campo ||
           std::ranges::find(NomesDiferentes, std::pair{membro, campo}) != std::end(NomesDiferentes);
}

TLigacaoLayout LigaLayout(std::span<const TRegistroLayout> tabela, std::string_view reg,
                          std::span<const std::string_view> nomes)
{
    TLigacaoLayout l;
    l.Layout = ProcuraLayout(tabela, reg);
    const std::string registro = "registro " + std::string(reg);
    if (!l.Layout)
        throw std::logic_error(registro + " sem leiaute");
    // A field whose type changed between layouts has a row per layout and one member.
    int indice = -1;
    std::string_view anterior;
    for (const TCampoLayout& c : l.Layout->Campos) {
        // The first layout field is REG, written from the descriptor itself, so it has no member.
        if (&c == &l.Layout->Campos.front()) {
            l.Indice.push_back(-1);
            continue;
        }
        // Worked example: a layout REG, A, B, B, C gives Indice -1, 0, 1, 1, 2, because the
        // repeated B keeps its index, and it needs exactly three members.
        if (c.Nome != anterior)
            ++indice;
        anterior = c.Nome;
        const auto i = static_cast<size_t>(indice);
        if (i >= nomes.size())
            throw std::logic_error(registro + ", campo " + std::string(c.Nome) + ": nenhum membro descrito o escreve");
        if (!MesmoCampo(nomes[i], c.Nome))
            throw std::logic_error(registro + ", campo " + std::string(c.Nome) + ": descrito o membro " +
                                   std::string(nomes[i]) + " em seu lugar");
        l.Indice.push_back(indice);
    }
    // indice + 1 members were used, so any further name is a member with no field; a layout of REG
    // alone makes every member extra.
    if (static_cast<size_t>(indice + 1) < nomes.size())
        throw std::logic_error(registro + ": o membro descrito " + std::string(nomes[static_cast<size_t>(indice + 1)]) +
                               " não é campo do leiaute");
    return l;
}

std::string_view MascaraDecimais(int decimais)
{
    static constexpr std::string_view Mascaras[] = {"#0",        "#0.0",        "#0.00",
                                                    "#0.000",    "#0.0000",     "#0.00000",
                                                    "#0.000000", "#0.0000000",  "#0.00000000"};
    // Decimals are clamped to the table: -1 gives "#0" and 12 gives "#0.00000000".
    return Mascaras[std::clamp(decimais, 0, 8)];
}

std::string FormataCampo(const TSPED& b, const TValorCampo& v)
{
    const TCampoLayout& c = *v.Layout;
    const bool nulo = v.Formato == fmNulo || v.Formato == fmMascaraNulo;
    const bool mascara = v.Formato == fmMascara || v.Formato == fmMascaraNulo;
    const std::string_view m = v.Mascara.empty() ? MascaraDecimais(c.Decimais) : v.Mascara;
    switch (v.Tipo) {
    case TTipoValor::Texto:
        return v.Formato == fmCodigo ? b.LFill(v.Texto, c.Tamanho, true) : b.LFill(v.Texto);
    case TTipoValor::Data: return b.LFill(v.Data);
    case TTipoValor::Dinheiro:
        // Money is always passed two decimals whatever the layout's Decimais; only the mask, when
        // asked for, may follow the layout.
        return mascara ? b.LFill(v.Dinheiro, 0, 2, nulo, '0', m) : b.LFill(v.Dinheiro, 0, 2, nulo);
    case TTipoValor::Real:
        return mascara ? b.LFill(v.Real, 0, c.Decimais, nulo, '0', m) : b.DFill(v.Real, c.Decimais, nulo);
    case TTipoValor::Inteiro:
        return v.Formato == fmCodigo ? b.LFill(v.Inteiro, c.Tamanho, true) : b.LFill(v.Inteiro, 0, nulo);
    case TTipoValor::Opcional:
        // A rate or quantity keeps the decimals of its layout; a value takes the writer's mask.
        if (c.Decimais > 0 && c.Decimais != 2)
            return b.VLFill(*v.Opcional, 0, c.Decimais, '0', MascaraDecimais(c.Decimais));
        return b.VLFill(*v.Opcional, 0, 2, '0');
    }
    return b.Delimitador();
}

void AcrescentaCampo(std::string& linha, const TSPED& b, const TValorCampo& v)
{
    // The common forms are appended in place: they run for every field of every line.
    switch (v.Tipo) {
    case TTipoValor::Texto:
        // Texts come cleaned (and trimmed when the writer trims) from AjustaTextos.
        if (v.Formato != fmCodigo) {
            // Written as it stands, with no LFill call, so the text must already be clean and
            // fitted.
            linha += b.Delimitador();
            linha += v.Texto;
            return;
        }
        break;
    case TTipoValor::Data: {
        linha += b.Delimitador();
        if (v.Data.IsZero())
            return;
        int a, m, d;
        v.Data.Decode(a, m, d);
        if (a < 0 || a > 9999)
            break;
        // ddmmyyyy without separators, built digit by digit: 5 March 2024 gives 05032024.
        const char texto[8] = {char('0' + d / 10), char('0' + d % 10), char('0' + m / 10), char('0' + m % 10),
                               char('0' + a / 1000), char('0' + a / 100 % 10), char('0' + a / 10 % 10), char('0' + a % 10)};
        linha.append(texto, 8);
        return;
    }
    case TTipoValor::Inteiro:
        if (v.Formato != fmCodigo) {
            linha += b.Delimitador();
            // fmNulo turns a zero into an empty field; a zero in any other format is written as 0.
            if (v.Inteiro == 0 && v.Formato == fmNulo)
                return;
            // 24 bytes hold any int64_t, which needs at most 19 digits and a sign.
            char texto[24];
            const auto fim = std::to_chars(texto, texto + sizeof texto, v.Inteiro).ptr;
            linha.append(texto, fim);
            return;
        }
        break;
    default: break;
    }
    // Codes, money, reals and optional numbers take the full formatting, which writes its own
    // delimiter first.
    linha += FormataCampo(b, v);
}

void ConfereCodigosObrigatorios(TSPED& b, std::string_view reg, TLinhaRegistro& linha)
{
    const TSPED::TDocumentoAtual documento = b.DocumentoAtual();
    // Nothing is reported outside a document or when OnError() is empty; empty required codes then
    // pass without a message.
    if (!documento.Registro || !b.OnError())
        return;
    for (const TValorCampo& v : linha.Campos())
        if (v.Formato == fmCodigo && v.Layout->Obrigatorio() && v.Vazio())
            b.Check(false, "(" + std::string(reg.substr(0, 1)) + "-" + std::string(reg) + ") " +
                               documento.Descreve(documento.Registro) + ": o campo " + std::string(v.Layout->Nome) +
                               " é obrigatório e está vazio!");
}

namespace {
// C0 controls and DEL as bytes; C1 controls (U+0080 to U+009F) as their UTF-8 pair C2 80..C2 9F.
bool Controle(unsigned char c) { return c < 0x20 || c == 0x7F; }
bool ControleC1(std::string_view t, size_t i)
{
    // The length test comes before the second byte is read, so a lone 0xC2 at the end is kept.
    return static_cast<unsigned char>(t[i]) == 0xC2 && i + 1 < t.size() &&
           static_cast<unsigned char>(t[i + 1]) >= 0x80 && static_cast<unsigned char>(t[i + 1]) <= 0x9F;
}

bool TemProibido(std::string_view t, std::string_view delimitador)
{
    // A one-byte delimiter is tested byte by byte in the same pass, a longer one by a search, and
    // an empty one not at all.
    const char d = delimitador.size() == 1 ? delimitador[0] : '\0';
    for (size_t i = 0; i < t.size(); ++i)
        if (Controle(static_cast<unsigned char>(t[i])) || (d != '\0' && t[i] == d) || ControleC1(t, i))
            return true;
    return delimitador.size() > 1 && t.find(delimitador) != std::string_view::npos;
}

std::string Limpa(std::string_view t, std::string_view delimitador, bool removeDelimitador)
{
    std::string r;
    r.reserve(t.size());
    for (size_t i = 0; i < t.size();) {
        if (!delimitador.empty() && t.substr(i, delimitador.size()) == delimitador) {
            if (!removeDelimitador)
                r += ' ';
            i += delimitador.size();
        } else if (Controle(static_cast<unsigned char>(t[i]))) {
            r += ' ';
            ++i;
        } else if (ControleC1(t, i)) {
            r += ' ';
            i += 2;
        } else {
            r += t[i++];
        }
    }
    return r;
}

// Free text: names, descriptions, addresses, complements (NOME, NOM_ADQ, DESCR_ITEM, END...).
constexpr std::string_view PrefixosTextoLivre[] = {
    "BAIRRO", "CCUS", "COMPL", "CONT_ANT", "DESC", "END", "FABRICANTE", "FANTASIA", "FUNC",
    "INF_COMP", "LOC_EXE", "MARCA", "MOT_", "NOM", "OBS", "TXT",
};

std::string Descricao(const TSPED::TDocumentoAtual& documento, std::string_view reg, const TLinhaRegistro& linha)
{
    if (documento.Registro)
        return documento.Descreve(documento.Registro);
    // No document above it: the register is named by its first field (the participant's, the item's code).
    std::string d = "registro " + std::string(reg);
    const auto campos = linha.Campos();
    // Only a text first field is added, trimmed; when a date or number comes first, just
    // "registro" and the code remain.
    if (!campos.empty() && campos.front().Tipo == TTipoValor::Texto)
        d += " " + std::string(campos.front().Layout->Nome) + " \"" + std::string(TrimBrancos(campos.front().Texto)) + "\"";
    return d;
}
} // namespace

namespace {

// The file is Windows-1252: a character it cannot hold is written "?", and the user is told where.
void AvisaForaDoCp1252(const TSPED& b, std::string_view reg, const TCampoLayout& c, std::string_view texto,
                       const TSPED::TDocumentoAtual& documento, const TLinhaRegistro& linha)
{
    // Plain ASCII needs no lookup, so most texts skip the per-character check.
    const bool ascii = std::ranges::all_of(texto, [](char ch) { return static_cast<unsigned char>(ch) < 0x80; });
    if (ascii)
        return;
    if (const auto fora = ForaDoCp1252(texto))
        b.Check(false, "(" + std::string(reg.substr(0, 1)) + "-" + std::string(reg) + ") " +
                           Descricao(documento, reg, linha) + ": o campo " + std::string(c.Nome) + " (\"" +
                           std::string(texto) + "\") tem o caractere \"" + *fora +
                           "\", que o arquivo (Windows-1252) não comporta: foi gravado \"?\" no lugar dele. "
                           "Corrija o texto no ERP se o validador o recusar.");
}

} // namespace

bool TextoCortavel(const TCampoLayout& c)
{
    // Fixed-size fields, codes and non-text types are never cut, even when their name has a
    // free-text prefix.
    if (c.Tipo != 'C' || c.Fixo || c.Formato == fmCodigo)
        return false;
    // A prefix match: NOM covers NOME and NOM_ADQ, and DESC covers DESCR_ITEM.
    return std::ranges::any_of(PrefixosTextoLivre, [&](std::string_view p) { return c.Nome.starts_with(p); });
}

void AjustaTextos(TSPED& b, std::string_view reg, TLinhaRegistro& linha, const TSPED::TDocumentoAtual& documento)
{
    const std::string_view delimitador = b.Delimitador();
    for (TValorCampo& v : linha.Campos()) {
        if (v.Tipo != TTipoValor::Texto)
            continue;
        // Cleaning allocates only when something is forbidden; Guarda keeps the new string because
        // v.Texto is only a view.
        if (TemProibido(v.Texto, delimitador))
            v.Texto = linha.Guarda(Limpa(v.Texto, delimitador, b.ReplaceDelimitador()));
        if (b.TrimString())
            v.Texto = TrimBrancos(v.Texto);
        const TCampoLayout& c = *v.Layout;
        // The warning runs before any cut, so it quotes the text as cleaned and trimmed.
        AvisaForaDoCp1252(b, reg, c, v.Texto, documento, linha);
        // Bytes are never fewer than characters: only a long text needs counting.
        if (c.Tamanho <= 0 || v.Texto.size() <= static_cast<size_t>(c.Tamanho))
            continue;
        // Example: a field of 60 holding 61 bytes with three two-byte letters is 58 characters and
        // passes untouched.
        const size_t caracteres = Utf8Length(v.Texto);
        if (caracteres <= static_cast<size_t>(c.Tamanho))
            continue;
        if (TextoCortavel(c)) {
            // The cut is at Tamanho characters, not bytes; it may end on a blank, hence the second
            // trim.
            v.Texto = Utf8Left(v.Texto, static_cast<size_t>(c.Tamanho));
            if (b.TrimString())
                v.Texto = TrimBrancos(v.Texto);
            continue;
        }
        // Reached for codes, fixed fields and texts with no free-text prefix.
        throw ESPEDException("(" + std::string(reg.substr(0, 1)) + "-" + std::string(reg) + ") " +
                             Descricao(documento, reg, linha) + ": o campo " + std::string(c.Nome) + " tem " +
                             std::to_string(caracteres) + " caracteres (\"" + std::string(v.Texto) +
                             "\"), o leiaute permite " + std::to_string(c.Tamanho) +
                             ". Corrija o dado no ERP e gere o arquivo novamente.");
    }
}
