/*
 * On Linux the linked Firebird client supplies the master interface directly.
 */
#include "ClienteFirebird.h"

namespace fb {

Firebird::IMaster* CarregaMaster() { return Firebird::fb_get_master_interface(); }

} // namespace fb
