#pragma once
// The test library keeps the mouse buttons it pressed for the next event it sends; a widget
// double click sets the button and never clears it. A test that ends so hands a held button to
// the test after it (its moves become drags), and the outcome would hang on the order.

namespace tests {

// After every test: a button still held names the test on stderr and is cleared.
void InstallHeldButtonCheck();
// Whether any test has ended with a button held (the run then fails).
bool AnyTestLeftAButtonHeld();

} // namespace tests
