/*
 * Defaults both special members here, out of line, for the header's users.
 */
#include "app/document_state.h"

namespace app {

DocumentState::DocumentState() = default;
DocumentState::~DocumentState() = default;

} // namespace app
