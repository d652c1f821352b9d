#pragma once
// Reading one section of an INI file as its key=value lines, in file order.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using TLinhasIni = std::vector<std::pair<std::string, std::string>>;

bool ArquivoExiste(const std::string& caminho);
// nullopt when the file lacks the section; section names compare without regard to case.
std::optional<TLinhasIni> LeSecaoIni(const std::string& arquivo, std::string_view secao);
bool MesmoTextoSemCaixa(std::string_view a, std::string_view b);
