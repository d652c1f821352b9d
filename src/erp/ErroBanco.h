#pragma once
// Failures of the ERP database: connection settings, attaching, and queries.
#include <stdexcept>
#include <string>

class EErroBanco : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
