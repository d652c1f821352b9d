#pragma once
// The text the user sees for a failure that ends a run: the program's own messages as they are,
// the operating system's file errors said in Portuguese with what to do.
#include <exception>
#include <string>

std::string MensagemDeErro(const std::exception& erro);
