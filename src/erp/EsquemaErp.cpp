/*
 * Splits the ERP schema script into statements and runs them on a new database. CriaEsquemaErp may
 * first retype the columns with EsquemaVariante. ComandosDoScript then cuts the script at
 * semicolons outside quotes. Each statement is executed, and one commit follows at the end.
 */
#include "EsquemaErp.h"

#include "BancoEscrita.h"
#include "EsquemaVariante.h"

namespace {

bool SoBrancos(std::string_view s)
{
    return s.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

} // namespace

std::vector<std::string> ComandosDoScript(std::string_view script)
{
    std::vector<std::string> comandos;
    std::string atual;
    bool emAspas = false;
    for (size_t i = 0; i < script.size(); ++i) {
        const char c = script[i];
        // A "--" outside quotes drops the rest of its line but keeps a newline, so the words on
        // either side stay apart.
        if (!emAspas && c == '-' && i + 1 < script.size() && script[i + 1] == '-') {
            const auto fim = script.find('\n', i);
            // i lands on the '\n' itself, and the loop's ++i steps past it.
            i = fim == std::string_view::npos ? script.size() : fim;
            atual += '\n';
            continue;
        }
        // A doubled quote inside a string ('it''s') toggles twice and leaves the state unchanged.
        if (c == '\'')
            emAspas = !emAspas;
        if (c == ';' && !emAspas) {
            // Empty statements, from ";;" or a trailing ';', are dropped.
            if (!SoBrancos(atual))
                comandos.push_back(std::move(atual));
            atual.clear();
            continue;
        }
        atual += c;
    }
    if (!SoBrancos(atual))
        comandos.push_back(std::move(atual));
    return comandos;
}

void CriaEsquemaErp(TBancoEscrita& banco, bool variante)
{
    const std::string script = variante ? EsquemaVariante(ScriptEsquemaErp()) : std::string(ScriptEsquemaErp());
    for (const auto& comando : ComandosDoScript(script))
        banco.Executa(comando);
    // New tables can be used only after their DDL is committed.
    banco.Confirma();
}
