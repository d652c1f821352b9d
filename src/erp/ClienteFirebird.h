#pragma once
// Where Firebird's client library comes from. Linux links libfbclient; Windows loads fbclient.dll when
// the first connection needs it, from where the ERP's Firebird is installed, so the program runs
// beside the ERP without an import library or a copy of its own.
#include <firebird/Interface.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace fb {

// No usable fbclient.dll: the message lists what was tried and what to install.
class EClienteAusente : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The places Windows is asked for fbclient.dll, in this order.
struct TLocaisCliente {
    std::string PastaExecutavel;
    std::vector<std::string> Instalacoes; // the Firebird installations: the registry's instances, then Program Files
    std::string Path;                     // the PATH variable, folders separated by ';'
};

// The files tried, in order: beside the executable, in each installation (its folder, then its bin
// folder, where Firebird 2.5 kept it), then in each folder of PATH; each file once.
std::vector<std::string> CandidatosCliente(const TLocaisCliente& locais);

// One file tried and why it was not taken ("não existe", "é de 32 bits", ...).
struct TTentativa {
    std::string Arquivo;
    std::string Motivo;
};
std::string MensagemClienteAusente(const std::vector<TTentativa>& tentativas, const std::string& pastaExecutavel);

// The client's entry point: on Windows the library is loaded on the first call (throws
// EClienteAusente when none is found), elsewhere the linked one.
Firebird::IMaster* CarregaMaster();

} // namespace fb
