#include "EsquemaVariante.h"

#include <regex>
#include <sstream>

namespace {

// Codes the ERP may keep as numbers: each holds only digits without a meaningful leading zero (or
// nothing, which a number column holds as NULL).
struct TTipoDaColuna {
    std::string_view Coluna;
    std::string_view Tipo;
};
constexpr TTipoDaColuna CodigosNumericos[] = {
    {"nfsr_recibo_codstatus", "INTEGER"}, {"nfsr_cancela_codstatus", "INTEGER"},
    {"pdvr_recibo_codstatus", "INTEGER"}, {"pdvr_cancela_codstatus", "INTEGER"},
    {"cte_prot_codstatus", "INTEGER"},    {"nfe_ind_pgto", "SMALLINT"},
    {"nfs_ind_pgto", "SMALLINT"},         {"pdv_ind_pgto", "SMALLINT"},
    {"nfe_frete_indicador", "SMALLINT"},  {"nfs_lktrs_frete", "SMALLINT"},
    {"pdv_lktrs_frete", "SMALLINT"},      {"nfei_ind_mov_sped", "SMALLINT"},
    {"nfsi_ind_mov_sped", "SMALLINT"},    {"pdvi_ind_mov_sped", "SMALLINT"},
    {"nfei_ind_apur_sped", "SMALLINT"},   {"nfsi_ind_apur_sped", "SMALLINT"},
    {"pdvi_ind_apur_sped", "SMALLINT"},   {"cte_tp_cte", "SMALLINT"},
    {"nfei_prd_numero_ordem", "SMALLINT"}, {"nfsi_prd_numero_ordem", "SMALLINT"},
    {"pdvi_prd_numero_ordem", "SMALLINT"}, {"ente_tipo", "CHAR(1)"},
};

// The other member of the family. Every other moment becomes a date and every other money column a
// DOUBLE PRECISION, so that one table mixes both forms (a DATE beside a TIMESTAMP) as real ones do.
std::string OutroTipo(const std::string& coluna, const std::string& tipo, int& momentos, int& valores)
{
    for (const auto& c : CodigosNumericos)
        if (coluna == c.Coluna)
            return std::string(c.Tipo);
    static const std::regex texto(R"((VAR)?CHAR\((\d+)\))", std::regex::icase);
    std::smatch m;
    if (tipo == "TIMESTAMP")
        return momentos++ % 2 == 0 ? "DATE" : tipo;
    if (tipo == "DATE")
        return "TIMESTAMP";
    if (tipo == "SMALLINT")
        return "INTEGER";
    if (tipo.starts_with("NUMERIC(")) {
        const bool duasCasas = tipo.ends_with(",2)");
        return duasCasas || valores++ % 2 == 0 ? "DOUBLE PRECISION" : "DECIMAL(15,4)";
    }
    if (std::regex_match(tipo, m, texto)) {
        const int tamanho = std::stoi(m[2]);
        if (m[1].matched)
            return tamanho <= 100 ? "CHAR(" + m[2].str() + ")" : tipo;
        return "VARCHAR(" + m[2].str() + ")";
    }
    return tipo;
}

} // namespace

std::string EsquemaVariante(std::string_view script)
{
    // A column line: its name, its type, then NOT NULL, a key or the comma. Keys and the columns
    // that join tables keep their INTEGER: the ERP's own keys do not vary.
    static const std::regex coluna(
        R"(^(\s+)([a-z_0-9]+)\s+(TIMESTAMP|DATE|SMALLINT|INTEGER|NUMERIC\(\d+,\d+\)|(?:VAR)?CHAR\(\d+\))(.*)$)");
    std::istringstream entrada{std::string(script)};
    std::string resultado, linha;
    int momentos = 0, valores = 0;
    while (std::getline(entrada, linha)) {
        std::smatch m;
        if (std::regex_match(linha, m, coluna) && m[4].str().find("NOT NULL") == std::string::npos) {
            const std::string nome = m[2]; // the script names its columns in lower case
            const std::string tipo = m[3];
            if (tipo != "INTEGER" || nome.find("numero_ordem") != std::string::npos)
                linha = m[1].str() + m[2].str() + " " + OutroTipo(nome, tipo, momentos, valores) + m[4].str();
        }
        resultado += linha;
        resultado += '\n';
    }
    return resultado;
}
