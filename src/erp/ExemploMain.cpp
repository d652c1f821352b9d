// zelvar-erp-exemplo: creates the sample ERP database of one month with the embedded engine.
//   zelvar-erp-exemplo --saida FILE.fdb [--ano 2024] [--mes 3] [--tamanho N] [--itens 5] [--semente S]
//                      [--com-erros] [--cumulativa] [--variante-tipos] [--conjunto UTF8|WIN1252|ISO8859_1|NONE]
#include "GeradorExemplo.h"
#include <chrono>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>

namespace {

// Printed to stdout for --help and to stderr, with exit code 2, for any usage error.
const char* const Ajuda =
    "Uso: zelvar-erp-exemplo --saida ARQUIVO.fdb [--ano 2024] [--mes 3] [--tamanho N] [--itens 5]"
    " [--semente S] [--com-erros] [--cumulativa]\n"
    "                          [--variante-tipos] [--conjunto UTF8|WIN1252|ISO8859_1|NONE]\n"
    "                          [--dialeto 1|3]\n"
    "  --tamanho: notas de entrada do mês (as saídas são o triplo: 2/3 NF-e, 1/3 NFC-e)\n"
    "  --com-erros: inclui dados que uma empresa em dia não teria (para exercitar os erros)\n"
    "  --cumulativa: empresa da incidência cumulativa (vendas a 0,65% de PIS e 3% de COFINS)\n"
    "  --variante-tipos: cada coluna com outro tipo da mesma família, como outra instalação do ERP\n"
    "                    pode tê-la (DATE no lugar de TIMESTAMP, DOUBLE PRECISION ou DECIMAL no de\n"
    "                    NUMERIC, CHAR no de VARCHAR e vice-versa, códigos de situação numéricos)\n"
    "  --conjunto: conjunto de caracteres padrão do banco (padrão UTF8); NONE grava os textos em\n"
    "              Windows-1252, como o programa do ERP no Windows\n"
    "  --dialeto: dialeto SQL do banco (padrão 3); 1 é o dos bancos antigos\n"
    "Exemplo: zelvar-erp-exemplo --saida erp.fdb --ano 2024 --mes 3 --tamanho 100\n";

// Returns 2 so that main can return its result directly.
int Uso()
{
    std::cerr << Ajuda;
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    TOpcoesExemplo opcoes;
    // The help flags are looked for among all arguments first, so "-h" anywhere wins, even after a
    // bad option.
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]) == "--help" || std::string(argv[i]) == "-h") {
            std::cout << Ajuda;
            return 0;
        }
    try {
        // Arguments are read in pairs, a name and then its value, and i += 2 steps over both.
        for (int i = 1; i < argc; i += 2) {
            const std::string opcao = argv[i];
            if (opcao == "--com-erros" || opcao == "--variante-tipos" || opcao == "--cumulativa") {
                (opcao == "--com-erros" ? opcoes.ComErros : opcao == "--cumulativa" ? opcoes.Cumulativa : opcoes.VarianteTipos) =
                    true;
                // These flags take no value; --i cancels half of the step. For "--com-erros --mes
                // 3": i=1 is the flag, i goes 0 then 2, and "--mes" reads "3".
                --i;
                continue;
            }
            // A final option with no value after it is a usage error.
            if (i + 1 >= argc)
                return Uso();
            const std::string valor = argv[i + 1];
            if (opcao == "--saida") opcoes.Arquivo = valor;
            else if (opcao == "--ano") opcoes.Ano = std::stoi(valor);
            else if (opcao == "--mes") opcoes.Mes = std::stoi(valor);
            else if (opcao == "--tamanho") opcoes.Tamanho = std::stoi(valor);
            else if (opcao == "--itens") opcoes.ItensPorDocumento = std::stoi(valor);
            else if (opcao == "--semente") opcoes.Semente = std::stoull(valor);
            else if (opcao == "--conjunto") opcoes.Conjunto = valor;
            else if (opcao == "--dialeto") opcoes.Dialeto = static_cast<unsigned>(std::stoi(valor));
            else return Uso();
        }
    } catch (const std::exception&) {
        // A std::stoi or std::stoull failure on a non-numeric or too-large value ends here as a
        // usage error.
        return Uso();
    }
    // The year is not range-checked. A missing --saida, a month outside 1..12, a size or item
    // count below 1, or an unlisted character set or dialect all print the usage.
    if (opcoes.Arquivo.empty() || opcoes.Mes < 1 || opcoes.Mes > 12 || opcoes.Tamanho < 1 || opcoes.ItensPorDocumento < 1 ||
        (opcoes.Conjunto != "UTF8" && opcoes.Conjunto != "WIN1252" && opcoes.Conjunto != "ISO8859_1" &&
         opcoes.Conjunto != "NONE") ||
        (opcoes.Dialeto != 1 && opcoes.Dialeto != 3))
        return Uso();
    // An existing file is refused with exit code 1 instead of being overwritten or opened.
    if (std::filesystem::exists(opcoes.Arquivo)) {
        std::cerr << "O arquivo " << opcoes.Arquivo << " já existe\n";
        return 1;
    }
    try {
        // steady_clock measures elapsed time unaffected by wall-clock changes.
        const auto inicio = std::chrono::steady_clock::now();
        const TResumoExemplo resumo = GeraBancoExemplo(opcoes);
        const std::chrono::duration<double> duracao = std::chrono::steady_clock::now() - inicio;
        std::cout << "Banco " << opcoes.Arquivo << " criado em " << duracao.count() << " s\n"
                  << "  notas de entrada: " << resumo.NotasEntrada << "\n"
                  << "  NF-e de saída:    " << resumo.NotasSaida << "\n"
                  << "  NFC-e:            " << resumo.CuponsPdv << "\n"
                  << "  CT-e:             " << resumo.Conhecimentos << "\n"
                  << "  linhas de itens:  " << resumo.LinhasItens << "\n"
                  << "  linhas gravadas:  " << resumo.LinhasGravadas << "\n";
    } catch (const std::exception& erro) {
        std::cerr << erro.what() << "\n";
        // Exit codes: 0 when created, 1 for an existing file or a failed generation, 2 for usage.
        return 1;
    }
    return 0;
}
