#pragma once
#include <stdexcept>

namespace validacao {
// A reference table the checks need is missing, unreadable or malformed. The message names the file.
class ErroTabela : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
}
