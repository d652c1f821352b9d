#pragma once
// The check of a written file on disk, read in pieces so that a month of a million lines needs little memory.
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "Problema.h"
#include "TipoArquivo.h"

namespace verificacao {

// The file could not be read.
class EVerificacao : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::vector<TProblema> VerificaArquivo(const std::filesystem::path& arquivo, TArquivo tipo);

} // namespace verificacao
