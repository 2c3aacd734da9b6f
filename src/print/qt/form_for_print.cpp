/*
 * Starts the measuring canvas at 10 x 10 and restores that size.
 */
#include "print/qt/form_for_print.h"

TFormForPrint::TFormForPrint() : LinePicture(10, 10) {}

void TFormForPrint::ShrinkLine() { LinePicture.Resize(10, 10); }
