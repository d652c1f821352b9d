// The checker over a big month: lines per second, peak memory and the problems found by rule.
// Usage: bench_verificacao [linhas=1000000 [GUARDA]]  generates a synthetic month of about that many lines and
//                                                     checks it (keeping it in GUARDA when given)
//        bench_verificacao ARQUIVO                    checks a written file (EFD Contribuições when its name
//                                                     says "Contribuicoes", as the program names it)
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <sys/resource.h>
#include <vector>

#include "ChaveDocumento.h"
#include "LayoutEFD.h"
#include "Relatorio.h"
#include "VerificaArquivo.h"

namespace {
using Campos = std::vector<std::pair<std::string_view, std::string>>;

// A layout 019 line of `reg` with the named fields filled.
std::string Linha(std::string_view reg, const Campos& campos)
{
    // The layout must know `reg`: the lookup's result is dereferenced unchecked. First pass builds
    // one empty slot per field that exists in version 19, with REG filled in; the second pass puts
    // each named value in its slot, and names the layout lacks are dropped. The result is
    // pipe-delimited, opens and closes with a pipe and ends in CRLF.
    const TRegistroLayout& r = *ProcuraLayout(efd::LayoutEFD(), reg);
    std::vector<std::string> partes;
    for (const TCampoLayout& c : r.Campos)
        if (c.Existe(19))
            partes.emplace_back(c.Nome == "REG" ? std::string(reg) : std::string());
    // The index counts only version-19 fields, so it lines up with the slots built above; each
    // named field walks all the layout's fields.
    for (const auto& [nome, valor] : campos) {
        size_t i = 0;
        for (const TCampoLayout& c : r.Campos) {
            if (!c.Existe(19))
                continue;
            if (c.Nome == nome)
                partes[i] = valor;
            ++i;
        }
    }
    std::string s = "|";
    for (const auto& p : partes)
        s += p + "|";
    return s + "\r\n";
}

// Builds a 43-digit body: six fixed digits, the 14-digit CNPJ, five fixed digits, the number in
// nine digits, a 1, and the number modulo 10^8 in eight digits. It then appends each digit 0 to 9
// until the check accepts one, giving a 44-digit key, or returns empty if none passes.
std::string Chave(const std::string& cnpj, int numero)
{
    char corpo[64];
    std::snprintf(corpo, sizeof corpo, "352503%s55001%09d1%08d", cnpj.c_str(), numero, numero % 100000000);
    for (char dv = '0'; dv <= '9'; ++dv)
        if (const std::string chave = corpo + std::string(1, dv); verificacao::DigitoChaveValido(chave))
            return chave;
    return {};
}

// A March 2025 month: 2000 suppliers, 5000 items, then documents of 8 items and one C190 each,
// entries and own exits alternating, and the apuração they give.
void GeraMes(long linhasAlvo, const std::filesystem::path& caminho)
{
    // Binary mode, so the CRLF endings go out unchanged.
    std::ofstream f(caminho, std::ios::binary);
    // Lines per record type, keyed by the four characters after the first pipe; these feed the
    // 9900 lines.
    std::map<std::string, long> contagem;
    long linhas = 0, noBloco = 0;
    auto escreve = [&](const std::string& l) {
        f << l;
        ++contagem[l.substr(1, 4)];
        ++linhas;
        ++noBloco;
    };
    // The closing record counts the block's lines so far plus itself, then resets the block count;
    // block 0 here closes with 1 + 1 + 2000 + 1 + 5000 + 1 = 7004.
    auto fecha = [&](const std::string& reg) {
        escreve("|" + reg + "|" + std::to_string(noBloco + 1) + "|\r\n");
        noBloco = 0;
    };
    escreve(Linha("0000", {{"COD_VER", "019"}, {"COD_FIN", "0"}, {"DT_INI", "01032025"}, {"DT_FIN", "31032025"},
                           {"NOME", "EMPRESA"}, {"CNPJ", "11222333000181"}, {"UF", "SP"}, {"IE", "110042490114"},
                           {"COD_MUN", "3550308"}, {"IND_PERFIL", "A"}, {"IND_ATIV", "1"}}));
    escreve("|0001|0|\r\n");
    constexpr int Participantes = 2000, Itens = 5000;
    for (int p = 0; p < Participantes; ++p)
        escreve(Linha("0150", {{"COD_PART", "F" + std::to_string(p)}, {"NOME", "FORNECEDOR " + std::to_string(p)},
                               {"COD_PAIS", "01058"}, {"CNPJ", "11444777000161"}, {"COD_MUN", "3550308"},
                               {"END", "RUA"}}));
    escreve(Linha("0190", {{"UNID", "UN"}, {"DESCR", "UNIDADE"}}));
    for (int i = 0; i < Itens; ++i)
        escreve(Linha("0200", {{"COD_ITEM", "P" + std::to_string(i)}, {"DESCR_ITEM", "PRODUTO " + std::to_string(i)},
                               {"UNID_INV", "UN"}, {"TIPO_ITEM", "00"}}));
    fecha("0990");
    escreve("|B001|1|\r\n");
    fecha("B990");
    escreve("|C001|0|\r\n");
    // Each document is ten lines (C100, eight C170, one C190), so the target minus block 0's bulk
    // divided by ten; a target of 1,000,000 gives 99,300 documents, and at least one is always
    // written.
    const long documentos = std::max(1L, (linhasAlvo - Participantes - Itens) / 10);
    // Cents in integers keep the totals exact.
    long debitos = 0, creditos = 0; // in cents
    for (long d = 0; d < documentos; ++d) {
        // Even documents are entries from a supplier with CFOP 1102, odd ones are exits under the
        // company's CNPJ with CFOP 5102.
        const bool entrada = d % 2 == 0;
        const std::string part = "F" + std::to_string(d % Participantes);
        const std::string cnpj = entrada ? "11444777000161" : "11222333000181";
        const std::string cfop = entrada ? "1102" : "5102";
        escreve(Linha("C100", {{"IND_OPER", entrada ? "0" : "1"}, {"IND_EMIT", entrada ? "1" : "0"}, {"COD_PART", part},
                               {"COD_MOD", "55"}, {"COD_SIT", "00"}, {"SER", "1"}, {"NUM_DOC", std::to_string(d + 1)},
                               {"CHV_NFE", Chave(cnpj, static_cast<int>(d + 1))}, {"DT_DOC", "10032025"},
                               {"DT_E_S", "11032025"}, {"VL_DOC", "800,00"}, {"IND_PGTO", "0"}, {"VL_MERC", "800,00"},
                               {"IND_FRT", "9"}, {"VL_BC_ICMS", "800,00"}, {"VL_ICMS", "144,00"},
                               {"VL_BC_ICMS_ST", "0,00"}, {"VL_ICMS_ST", "0,00"}, {"VL_IPI", "0,00"}}));
        // Item codes cycle through the 5000 items declared in block 0.
        for (int i = 1; i <= 8; ++i)
            escreve(Linha("C170", {{"NUM_ITEM", std::to_string(i)}, {"COD_ITEM", "P" + std::to_string((d * 8 + i) % Itens)},
                                   {"QTD", "1,00000"}, {"UNID", "UN"}, {"VL_ITEM", "100,00"}, {"IND_MOV", "0"},
                                   {"CST_ICMS", "000"}, {"CFOP", cfop}, {"VL_BC_ICMS", "100,00"}, {"ALIQ_ICMS", "18,00"},
                                   {"VL_ICMS", "18,00"}, {"VL_BC_ICMS_ST", "0,00"}, {"ALIQ_ST", "0,00"},
                                   {"VL_ICMS_ST", "0,00"}}));
        // Each document carries 800,00 at 18%, so 14400 cents of ICMS go to credits for entries or
        // debits for exits.
        escreve(Linha("C190", {{"CST_ICMS", "000"}, {"CFOP", cfop}, {"ALIQ_ICMS", "18,00"}, {"VL_OPR", "800,00"},
                               {"VL_BC_ICMS", "800,00"}, {"VL_ICMS", "144,00"}, {"VL_BC_ICMS_ST", "0,00"},
                               {"VL_ICMS_ST", "0,00"}, {"VL_RED_BC", "0,00"}, {"VL_IPI", "0,00"}}));
        (entrada ? creditos : debitos) += 14400;
    }
    fecha("C990");
    escreve("|D001|1|\r\n");
    fecha("D990");
    // Cents as "reais,cc", padding cents below 10: 14400 gives "144,00" and 5 gives "0,05".
    // Callers pass only values of zero or more.
    auto reais = [](long centavos) {
        return std::to_string(centavos / 100) + "," + (centavos % 100 < 10 ? "0" : "") + std::to_string(centavos % 100);
    };
    // With three documents, two entries and one exit, this is 14400 - 28800 = -14400: nothing to
    // pay and "144,00" carried forward as credit.
    const long saldo = debitos - creditos;
    escreve("|E001|0|\r\n");
    escreve("|E100|01032025|31032025|\r\n");
    escreve(Linha("E110", {{"VL_TOT_DEBITOS", reais(debitos)}, {"VL_AJ_DEBITOS", "0,00"}, {"VL_TOT_AJ_DEBITOS", "0,00"},
                           {"VL_ESTORNOS_CRED", "0,00"}, {"VL_TOT_CREDITOS", reais(creditos)}, {"VL_AJ_CREDITOS", "0,00"},
                           {"VL_TOT_AJ_CREDITOS", "0,00"}, {"VL_ESTORNOS_DEB", "0,00"}, {"VL_SLD_CREDOR_ANT", "0,00"},
                           {"VL_SLD_APURADO", reais(std::max(saldo, 0L))}, {"VL_TOT_DED", "0,00"},
                           {"VL_ICMS_RECOLHER", reais(std::max(saldo, 0L))},
                           {"VL_SLD_CREDOR_TRANSPORTAR", reais(std::max(-saldo, 0L))}, {"DEB_ESP", "0,00"}}));
    // E116 is written only when debits exceed credits.
    if (saldo > 0)
        escreve(Linha("E116", {{"COD_OR", "000"}, {"VL_OR", reais(saldo)}, {"DT_VCTO", "09042025"},
                               {"COD_REC", "046-2"}, {"MES_REF", "032025"}}));
    fecha("E990");
    // Blocks G, H, K and 1 open with indicator 1 and close with a count of 2.
    for (const char* bloco : {"G", "H", "K", "1"}) {
        escreve(std::string("|") + bloco + "001|1|\r\n");
        fecha(std::string(bloco) + "990");
    }
    // One 9900 per type counted so far plus four for 9001, 9900, 9990 and 9999 themselves.
    const long registros9900 = static_cast<long>(contagem.size()) + 4;
    // Block 9 goes straight to the stream, bypassing escreve, so it stays out of the counts it
    // reports.
    f << "|9001|0|\r\n";
    for (const auto& [reg, n] : contagem)
        f << "|9900|" << reg << "|" << n << "|\r\n";
    f << "|9900|9001|1|\r\n|9900|9900|" << registros9900 << "|\r\n|9900|9990|1|\r\n|9900|9999|1|\r\n";
    // Block 9's lines: 9001, every 9900, 9990 and 9999.
    f << "|9990|" << registros9900 + 3 << "|\r\n";
    // Every line of the file: those counted by escreve plus block 9.
    f << "|9999|" << linhas + registros9900 + 3 << "|\r\n";
}
} // namespace

int main(int argc, char** argv)
{
    const std::string argumento = argc > 1 ? argv[1] : "1000000";
    // An argument naming an existing file is checked as it is; otherwise it is taken as a line
    // count, and stol throws if it is not a number.
    const bool gerado = !std::filesystem::exists(argumento);
    const bool guarda = argc > 2;
    std::filesystem::path arquivo = argumento;
    if (gerado) {
        std::printf("Gerando um mês de cerca de %s linhas...\n", argumento.c_str());
        // Any second argument is the path to keep the generated month in.
        arquivo = guarda ? std::filesystem::path(argv[2]) : std::filesystem::temp_directory_path() / "bench_verificacao.txt";
        GeraMes(std::stol(argumento), arquivo);
    }
    // ru_maxrss is the peak so far, so this includes the generation and the value after can only
    // be equal or higher.
    struct rusage antes {};
    getrusage(RUSAGE_SELF, &antes);
    const auto inicio = std::chrono::steady_clock::now();
    // The layout is chosen by the file name alone.
    const bool contribuicoes = arquivo.filename().string().find("Contribuicoes") != std::string::npos;
    const auto problemas = verificacao::VerificaArquivo(
        arquivo, contribuicoes ? verificacao::TArquivo::Contribuicoes : verificacao::TArquivo::Fiscal);
    const double segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    struct rusage depois {};
    getrusage(RUSAGE_SELF, &depois);
    // Lines are counted after the timer stops, so this pass does not enter the lines per second.
    long linhas = 0;
    {
        std::ifstream f(arquivo, std::ios::binary);
        for (std::string l; std::getline(f, l);)
            ++linhas;
    }
    std::printf("Arquivo: %s (%.1f MB)\n", arquivo.string().c_str(),
                static_cast<double>(std::filesystem::file_size(arquivo)) / 1e6);
    std::printf("Linhas: %ld em %.2f s: %.0f linhas/s\n", linhas, segundos, static_cast<double>(linhas) / segundos);
    std::printf("Memória máxima do processo: %.1f MB (antes da verificação: %.1f MB)\n", depois.ru_maxrss / 1024.0,
                antes.ru_maxrss / 1024.0);
    std::printf("Validação: %s\n", verificacao::Resumo(problemas).c_str());
    // Keyed by level and rule, so errors and warnings of the same rule are counted apart; the
    // first problem of each key is kept as its example.
    std::map<std::string, std::pair<long, std::string>> porRegra;
    for (const auto& p : problemas) {
        auto& [n, exemplo] = porRegra[(p.Nivel == verificacao::TNivel::Erro ? "erro  " : "aviso ") + p.Regra];
        if (n++ == 0)
            exemplo = verificacao::DescreveProblema(p);
    }
    for (const auto& [regra, contagem] : porRegra)
        std::printf("%8ld  %-28s ex.: %s\n", contagem.first, regra.c_str(), contagem.second.c_str());
    // The generated file is removed unless a path to keep it was given.
    if (gerado && !guarda)
        std::filesystem::remove(arquivo);
    return 0;
}
