/*
 * Gives each test a newly made folder under the system temporary directory and removes it, with
 * its content, when the object is destroyed.
 */
#include "BancoTemporario.h"

#include <filesystem>
#include <fstream>
#include <random>

TPastaTemporaria::TPastaTemporaria()
{
    std::random_device aleatorio;
    const auto base = std::filesystem::temp_directory_path();
    // create_directory returns false when the name already exists, so the loop draws again until
    // it makes a new folder.
    for (;;) {
        auto candidata = base / ("erp_tests_" + std::to_string(aleatorio()));
        if (std::filesystem::create_directory(candidata)) {
            FCaminho = candidata.string();
            break;
        }
    }
}

TPastaTemporaria::~TPastaTemporaria()
{
    std::error_code erro;
    std::filesystem::remove_all(FCaminho, erro);
}

std::string TPastaTemporaria::Arquivo(const std::string& nome) const
{
    return (std::filesystem::path(FCaminho) / nome).string();
}

void GravaTexto(const std::string& arquivo, const std::string& texto)
{
    std::ofstream(arquivo, std::ios::binary) << texto;
}
