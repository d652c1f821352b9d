/*
 * Builds the list of tables and columns the program expects from the schema script, each with the
 * family of value it is read as, and compares it with the user columns the database declares in
 * its system tables. Only columns that the given statements name are checked. A statement is
 * matched to a column through the upper-case identifiers of its original SQL text, gathered once
 * per check into TLeituras. Missing tables, missing required columns and columns of a refused type
 * become TFaltaNoBanco entries. ConfereBanco throws all of them as one EErroBanco; otherwise it
 * rewrites the statements so that absent optional columns read as typed NULLs, and returns
 * warnings.
 */
#include "ColunasDoErp.h"

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "Conexao.h"
#include "Consulta.h"
#include "ErroBanco.h"
#include "EsquemaErp.h"

namespace {

// Only ASCII letters change; every other byte, including each byte of a UTF-8 sequence, is copied
// unchanged.
std::string Maiusculas(std::string s)
{
    for (auto& c : s)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return s;
}

// The engine's type codes (RDB$FIELDS.RDB$FIELD_TYPE).
enum : int {
    fbSmallint = 7, fbInteger = 8, fbFloat = 10, fbDate = 12, fbTime = 13, fbChar = 14, fbBigint = 16,
    fbBoolean = 23, fbDouble = 27, fbTimestamp = 35, fbVarchar = 37, fbBlob = 261
};

// Pairs a family with the engine type codes accepted for it and with the phrase the type-mismatch
// message uses for it.
struct TTiposDaFamilia {
    TFamiliaColuna Familia;
    std::set<int> Aceitos;
    const char* Descricao;
};

// The types each family may be declared with at an installation (codes may be text or numbers).
const TTiposDaFamilia Familias[] = {
    {TFamiliaColuna::Data, {fbDate, fbTimestamp}, "uma data (DATE ou TIMESTAMP)"},
    {TFamiliaColuna::Valor, {fbSmallint, fbInteger, fbBigint, fbFloat, fbDouble},
     "um número (NUMERIC, DECIMAL, DOUBLE PRECISION ou inteiro)"},
    {TFamiliaColuna::Inteiro, {fbSmallint, fbInteger, fbBigint, fbChar, fbVarchar},
     "um código (inteiro, CHAR ou VARCHAR)"},
    {TFamiliaColuna::Texto, {fbChar, fbVarchar, fbBlob, fbSmallint, fbInteger, fbBigint},
     "um texto (CHAR, VARCHAR ou BLOB de texto)"},
};

// The result of find is dereferenced without a check, so every TFamiliaColuna value needs an entry
// in Familias; all four have one.
const TTiposDaFamilia& DaFamilia(TFamiliaColuna f)
{
    return *std::ranges::find(Familias, f, &TTiposDaFamilia::Familia);
}

// `tipo` is the upper-cased type text from the script, matched on its leading word:
// "NUMERIC(15,2)" and "DOUBLE PRECISION" give Valor, and "VARCHAR(50)" gives Texto, as does any
// type not listed here, such as TIME or BLOB.
TFamiliaColuna FamiliaDoTipo(const std::string& tipo)
{
    if (tipo == "DATE" || tipo == "TIMESTAMP")
        return TFamiliaColuna::Data;
    if (tipo.starts_with("NUMERIC") || tipo.starts_with("DECIMAL") || tipo.starts_with("DOUBLE"))
        return TFamiliaColuna::Valor;
    if (tipo == "INTEGER" || tipo == "SMALLINT" || tipo == "BIGINT")
        return TFamiliaColuna::Inteiro;
    return TFamiliaColuna::Texto;
}

// The identifiers a statement names, upper case: its tables and its columns.
std::set<std::string> Identificadores(std::string_view sql)
{
    // Splits the text at every character other than a letter, digit, underscore or dollar sign,
    // and skips words inside single quotes. For example, "SELECT E.ENT_EMAIL FROM ENT E WHERE X =
    // 'ab'" gives {E, ENT, ENT_EMAIL, FROM, SELECT, WHERE, X}. Keywords and aliases are included
    // along with the names.
    std::set<std::string> nomes;
    std::string atual;
    bool emAspas = false;
    for (const char c : sql) {
        // An escaped quote ('') toggles twice, so the literal stays open until its real closing
        // quote.
        if (c == '\'')
            emAspas = !emAspas;
        const bool letra = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
                           c == '$';
        if (letra && !emAspas) {
            atual += c;
            continue;
        }
        if (!atual.empty())
            nomes.insert(Maiusculas(std::move(atual)));
        atual.clear();
    }
    // Keeps the last word when the text ends in the middle of one.
    if (!atual.empty())
        nomes.insert(Maiusculas(std::move(atual)));
    return nomes;
}

// Older installations may lack these; the file then leaves the field empty, which its layout allows.
constexpr TColunaOpcional ColunasOpcionais[] = {
    {"ENT", "ENT_EMAIL", "VARCHAR(50)", "o registro 0005 sai sem EMAIL"},
    {"ENT", "ENT_SUFRAMA_ID", "VARCHAR(10)", "os registros 0000 e 0150 saem sem SUFRAMA"},
    {"ENT_END", "ENTE_TEL3DDD", "VARCHAR(4)", "o registro 0005 sai sem FAX"},
    {"ENT_END", "ENTE_TEL3", "VARCHAR(10)", "o registro 0005 sai sem FAX"},
    {"ENT_CONTADOR", "CTD_EMAIL", "VARCHAR(50)", "o registro 0100 sai sem EMAIL"},
    {"ENT_CONTADOR", "CTD_TEL3DDD", "VARCHAR(4)", "o registro 0100 sai sem FAX"},
    {"ENT_CONTADOR", "CTD_TEL3", "VARCHAR(10)", "o registro 0100 sai sem FAX"},
};

// Linear search over ColunasOpcionais; nullptr means the pair is required.
const TColunaOpcional* Opcional(const std::string& tabela, const std::string& coluna)
{
    for (const auto& o : ColunasOpcionais)
        if (o.Tabela == tabela && o.Coluna == coluna)
            return &o;
    return nullptr;
}

// Compares exact strings, so the names must match the trimmed upper-case form in which
// ColunasDoBanco returns them.
bool NoBanco(const std::vector<TColunaBanco>& noBanco, std::string_view tabela, std::string_view coluna)
{
    return std::ranges::any_of(noBanco, [&](const TColunaBanco& c) { return c.Tabela == tabela && c.Coluna == coluna; });
}

// Each statement with the identifiers of the text it was made with, read once per check.
using TLeituras = std::vector<std::pair<TConsulta*, std::set<std::string>>>;

// Uses SQLOriginal rather than the current SQL, so a column that an earlier run replaced with
// CAST(NULL ...) still counts as read.
TLeituras Leituras(const std::vector<TConsulta*>& consultas)
{
    TLeituras leituras;
    leituras.reserve(consultas.size());
    for (TConsulta* c : consultas)
        leituras.emplace_back(c, Identificadores(c->SQLOriginal()));
    return leituras;
}

// Both names only have to appear somewhere among the statement's identifiers, not next to each
// other. A statement that names table ENT and writes "E.ENT_EMAIL" reads ENT.ENT_EMAIL.
bool Le(const std::set<std::string>& ids, std::string_view tabela, std::string_view coluna)
{
    return ids.contains(std::string(tabela)) && ids.contains(std::string(coluna));
}

// The script's columns, parsed once.
const std::vector<TColunaErp>& ColunasDoPrograma()
{
    // A function-local static, built on the first call; the language makes that initialization
    // happen once, even when threads race to it.
    static const std::vector<TColunaErp> colunas = ColunasDoEsquema(ScriptEsquemaErp());
    return colunas;
}

std::vector<TFaltaNoBanco> Faltas(const TLeituras& leituras, const std::vector<TColunaBanco>& noBanco);
std::vector<const TColunaOpcional*> Ausentes(const TLeituras& leituras, const std::vector<TColunaBanco>& noBanco);

// "RegistroC100S_CadCds" reads for register C100; other statements go by their name.
std::string Finalidade(const std::string& consulta)
{
    // regex_match needs the whole name to fit. "Cont_Registro0150_CadCds" captures "0150" and
    // gives "registro 0150 (consulta Cont_Registro0150_CadCds)"; any name that does not fit gives
    // just "consulta <name>".
    static const std::regex registro(R"((?:Cont_)?Registro([0-9A-Z]\d{3})[A-Za-z]*_CadCds)");
    std::smatch m;
    if (std::regex_match(consulta, m, registro))
        return "registro " + m[1].str() + " (consulta " + consulta + ")";
    return "consulta " + consulta;
}

} // namespace

std::vector<TColunaErp> ColunasDoEsquema(std::string_view script)
{
    // Case-insensitive; the captured table name is upper-cased before it is used.
    static const std::regex tabela(R"(^\s*CREATE\s+TABLE\s+([A-Za-z_0-9$]+))", std::regex::icase);
    // A column line has to start with whitespace. The type is one word, optionally followed by "
    // PRECISION" and a length or precision in parentheses: "  ENT_EMAIL VARCHAR(50)," yields
    // ENT_EMAIL and "VARCHAR(50)".
    static const std::regex coluna(R"(^\s+([a-z_0-9$]+)\s+([A-Z]+(?: PRECISION)?(?:\(\d+(?:,\d+)?\))?))",
                                   std::regex::icase);
    std::vector<TColunaErp> colunas;
    std::istringstream entrada{std::string(script)};
    std::string linha, atual;
    while (std::getline(entrada, linha)) {
        std::smatch m;
        if (std::regex_search(linha, m, tabela)) {
            atual = Maiusculas(m[1]);
        } else if (linha.starts_with(")")) {
            atual.clear();
        } else if (!atual.empty() && std::regex_search(linha, m, coluna) && !linha.starts_with("--")) {
            colunas.push_back({atual, Maiusculas(m[1]), FamiliaDoTipo(Maiusculas(m[2]))});
        }
    }
    return colunas;
}

// The engine stores NUMERIC and DECIMAL as integer codes with a negative scale, so those codes are
// named NUMERIC only when the scale is below zero. An unknown code is shown as "tipo" followed by
// its number.
std::string NomeDoTipo(int tipo, int escala)
{
    switch (tipo) {
    case fbSmallint: return escala < 0 ? "NUMERIC" : "SMALLINT";
    case fbInteger: return escala < 0 ? "NUMERIC" : "INTEGER";
    case fbBigint: return escala < 0 ? "NUMERIC" : "BIGINT";
    case fbFloat: return "FLOAT";
    case fbDouble: return "DOUBLE PRECISION";
    case fbDate: return "DATE";
    case fbTime: return "TIME";
    case fbTimestamp: return "TIMESTAMP";
    case fbChar: return "CHAR";
    case fbVarchar: return "VARCHAR";
    case fbBlob: return "BLOB";
    case fbBoolean: return "BOOLEAN";
    default: return "tipo " + std::to_string(tipo);
    }
}

// Joins the Finalidade of each statement with ", ". Which fields are set picks the message: an
// empty Coluna means a missing table, a non-empty TipoNoBanco means a type mismatch, and anything
// else means a missing column.
std::string TFaltaNoBanco::Mensagem() const
{
    std::string uso;
    for (const auto& c : Consultas)
        uso += (uso.empty() ? "" : ", ") + Finalidade(c);
    if (Coluna.empty())
        return "A tabela " + Tabela + " não existe no banco: necessária para " + uso +
               ". Verifique a versão do ZelvarEmpresarial.";
    if (!TipoNoBanco.empty())
        return "A coluna " + Tabela + "." + Coluna + " é do tipo " + TipoNoBanco + ", e o programa lê nela " +
               DaFamilia(Familia).Descricao + ": necessária para " + uso + ". Verifique a versão do ZelvarEmpresarial.";
    return "A coluna " + Tabela + "." + Coluna + " não existe no banco: necessária para " + uso +
           ". Verifique a versão do ZelvarEmpresarial.";
}

std::vector<TFaltaNoBanco> FaltasNoBanco(const std::vector<TConsulta*>& consultas,
                                         const std::vector<TColunaBanco>& noBanco)
{
    return Faltas(Leituras(consultas), noBanco);
}

namespace {

std::vector<TFaltaNoBanco> Faltas(const TLeituras& leituras, const std::vector<TColunaBanco>& noBanco)
{
    // Indexes noBanco by table and then by column. The stored pointers point into noBanco, which
    // outlives this call.
    std::map<std::string, std::map<std::string, const TColunaBanco*>> banco;
    for (const auto& c : noBanco)
        banco[c.Tabela][c.Coluna] = &c;
    std::vector<TFaltaNoBanco> faltas;
    std::map<std::string, size_t> tabelasFaltando;
    // Only the script's columns are walked, so columns the database has beyond them are never
    // looked at.
    for (const auto& coluna : ColunasDoPrograma()) {
        std::vector<std::string> usam;
        for (const auto& [consulta, ids] : leituras)
            if (Le(ids, coluna.Tabela, coluna.Coluna))
                usam.push_back(consulta->Name());
        // A column that no statement reads is not checked at all.
        if (usam.empty())
            continue;
        const auto tabela = banco.find(coluna.Tabela);
        if (tabela == banco.end()) {
            // One message per table: its columns are all missing with it.
            auto [pos, nova] = tabelasFaltando.emplace(coluna.Tabela, faltas.size());
            if (nova)
                faltas.push_back({coluna.Tabela, {}, {}, coluna.Familia, {}});
            auto& lista = faltas[pos->second].Consultas;
            for (auto& u : usam)
                if (std::ranges::find(lista, u) == lista.end())
                    lista.push_back(u);
            continue;
        }
        const auto achada = tabela->second.find(coluna.Coluna);
        // An absent optional column is no fault here; Ausentes reports it instead.
        if (achada == tabela->second.end() && Opcional(coluna.Tabela, coluna.Coluna))
            continue;
        if (achada == tabela->second.end()) {
            faltas.push_back({coluna.Tabela, coluna.Coluna, {}, coluna.Familia, std::move(usam)});
            continue;
        }
        const TColunaBanco& b = *achada->second;
        // A Data column that the database declares as VARCHAR is not in {fbDate, fbTimestamp}, so
        // it becomes an entry whose TipoNoBanco is "VARCHAR".
        const bool aceito = DaFamilia(coluna.Familia).Aceitos.contains(b.Tipo) ||
                            // NUMERIC and DECIMAL are kept as scaled integers: a value at any scale.
                            (coluna.Familia == TFamiliaColuna::Valor && b.Escala < 0);
        if (!aceito)
            faltas.push_back({coluna.Tabela, coluna.Coluna, NomeDoTipo(b.Tipo, b.Escala), coluna.Familia, std::move(usam)});
    }
    return faltas;
}

std::vector<const TColunaOpcional*> Ausentes(const TLeituras& leituras, const std::vector<TColunaBanco>& noBanco)
{
    // An optional column is listed only when the database lacks it and at least one statement
    // reads it.
    std::vector<const TColunaOpcional*> ausentes;
    for (const auto& o : ColunasOpcionais)
        if (!NoBanco(noBanco, o.Tabela, o.Coluna) &&
            std::ranges::any_of(leituras, [&](const auto& l) { return Le(l.second, o.Tabela, o.Coluna); }))
            ausentes.push_back(&o);
    return ausentes;
}

} // namespace

std::vector<TColunaBanco> ColunasDoBanco(TConexao& conexao)
{
    // Joins each column to its domain to get the type code and scale. The system-flag filter
    // leaves out the engine's own tables. TRIM removes the blank padding of the engine's
    // fixed-width names, and a null scale reads as 0.
    TConsulta q(conexao, "ColunasDoBanco", R"sql(
SELECT TRIM(RF.RDB$RELATION_NAME) AS TABELA, TRIM(RF.RDB$FIELD_NAME) AS COLUNA,
       F.RDB$FIELD_TYPE AS TIPO, COALESCE(F.RDB$FIELD_SCALE, 0) AS ESCALA
FROM RDB$RELATION_FIELDS RF
INNER JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE
WHERE COALESCE(RF.RDB$SYSTEM_FLAG, 0) = 0
)sql");
    q.Open();
    std::vector<TColunaBanco> colunas;
    colunas.reserve(q.RecordCount());
    // The field handles are looked up once, before the loop over the rows.
    const TCampo tabela = q.FieldByName("TABELA"), coluna = q.FieldByName("COLUNA"), tipo = q.FieldByName("TIPO"),
                 escala = q.FieldByName("ESCALA");
    for (; !q.Eof(); q.Next())
        colunas.push_back({tabela.AsString(), coluna.AsString(), tipo.AsInteger(), escala.AsInteger()});
    return colunas;
}

std::vector<const TColunaOpcional*> ColunasOpcionaisAusentes(const std::vector<TConsulta*>& consultas,
                                                             const std::vector<TColunaBanco>& noBanco)
{
    return Ausentes(Leituras(consultas), noBanco);
}

std::vector<std::string> ConfereBanco(TConexao& conexao, const std::vector<TConsulta*>& consultas)
{
    // Every fault is collected and thrown before any statement is touched, so a failing check
    // leaves the statements as they were.
    const auto colunas = ColunasDoBanco(conexao);
    const TLeituras leituras = Leituras(consultas);
    const auto faltas = Faltas(leituras, colunas);
    if (!faltas.empty()) {
        std::string mensagem;
        for (const auto& f : faltas)
            mensagem += (mensagem.empty() ? "" : "\n") + f.Mensagem();
        throw EErroBanco(mensagem);
    }
    std::vector<std::string> avisos;
    // The character-set warning, if there is one, comes before the warnings about optional
    // columns.
    if (const std::string& aviso = conexao.ConjuntoLeitura().Aviso; !aviso.empty())
        avisos.push_back(aviso);
    // Each run starts from the statements as written: the database may have gained the column since.
    for (TConsulta* c : consultas)
        c->SubstituiSQL(c->SQLOriginal());
    for (const TColunaOpcional* o : Ausentes(leituras, colunas)) {
        // "alias.COLUNA", in any case, becomes a NULL of its type: the rest of the statement stands.
        const std::regex uso("\\b[A-Za-z_0-9$]+\\." + std::string(o->Coluna) + "\\b", std::regex::icase);
        const std::string nulo = "CAST(NULL AS " + std::string(o->Tipo) + ")";
        for (const auto& [consulta, ids] : leituras)
            if (Le(ids, o->Tabela, o->Coluna))
                consulta->SubstituiSQL(std::regex_replace(consulta->SQL(), uso, nulo));
        avisos.push_back("A coluna " + std::string(o->Tabela) + "." + std::string(o->Coluna) +
                         " não existe no banco: " + std::string(o->SemEla) + ". Verifique a versão do ZelvarEmpresarial.");
    }
    return avisos;
}
